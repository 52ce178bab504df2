// The images of the PlayBox windows' buttons and of the two flyover pointers (390, 391), as
// SVG documents. Generated from resources/images/playbox_*.svg by
// resources/images/make_playbox_svgs.py; edit that script, then run it.
#include "resources/engine/ZebloResources.h"

// playbox_249_hide.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 249,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d08a3a"/><stop offset="1" stop-color="#7a4512"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#4f2c0b" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<rect x="8" y="10" width="26" height="22" rx="2" fill="#dfe6ee" stroke="#1e2a36"/><rect x="8" y="10" width="26" height="5" fill="#1d3d70"/><path d="M15 27 h12" fill="none" stroke="#ffd866" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg");

// playbox_250_help.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 250,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d08a3a"/><stop offset="1" stop-color="#7a4512"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#4f2c0b" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<circle cx="21" cy="21" r="13" fill="#ffffff" stroke="#1e2a36"/><text x="21" y="28" font-family="serif" font-size="20" font-weight="bold" text-anchor="middle" fill="#1d3d70">?</text>
</svg>)svg");

// playbox_251_builder.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 251,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M7 11 h28 v6 a3 3 0 0 0 0 8 v6 h-28 v-6 a3 3 0 0 0 0 -8 z" fill="#fff4c2" stroke="#5a4000"/><circle cx="14" cy="18" r="2.2" fill="#c0392b"/><circle cx="21" cy="18" r="2.2" fill="#c0392b"/><circle cx="28" cy="18" r="2.2" fill="#c0392b"/><circle cx="17" cy="25" r="2.2" fill="#c0392b"/><circle cx="24" cy="25" r="2.2" fill="#c0392b"/>
</svg>)svg");

// playbox_252_execute.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 252,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d08a3a"/><stop offset="1" stop-color="#7a4512"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#4f2c0b" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M13 8 l18 13 l-18 13 z" fill="#ffd866" stroke="#7a5200" stroke-linejoin="round"/>
</svg>)svg");

// playbox_281_check.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 281,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8a5fc8"/><stop offset="1" stop-color="#432070"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#2c1450" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M7 11 h22 v6 a3 3 0 0 0 0 8 v6 h-22 z" fill="#fff4c2" stroke="#5a4000"/><circle cx="27" cy="27" r="7" fill="none" stroke="#ffffff" stroke-width="2.2"/><path d="M32 32 l4 4" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/><path d="M11 18 l3 3 l5 -6" fill="none" stroke="#2e8b57" stroke-width="2.2"/>
</svg>)svg");

// playbox_282_savewins.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 282,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8a5fc8"/><stop offset="1" stop-color="#432070"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#2c1450" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M9 8 h21 l4 4 v22 h-25 z" fill="#dfe6ee" stroke="#1e2a36"/><rect x="13" y="8" width="13" height="8" fill="#432070"/><path d="M16 22 h10 v3 a5 5 0 0 1 -10 0 z" fill="#ffd866" stroke="#7a5200"/><path d="M21 30 v3 M18 33 h6" stroke="#7a5200" stroke-width="1.6"/>
</svg>)svg");

// playbox_283_quit.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 283,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8a5fc8"/><stop offset="1" stop-color="#432070"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#2c1450" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M12 12 l18 18 M30 12 l-18 18" stroke="#ffd866" stroke-width="4" stroke-linecap="round"/>
</svg>)svg");

// playbox_284_help.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 284,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8a5fc8"/><stop offset="1" stop-color="#432070"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#2c1450" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<circle cx="21" cy="21" r="13" fill="#ffffff" stroke="#1e2a36"/><text x="21" y="28" font-family="serif" font-size="20" font-weight="bold" text-anchor="middle" fill="#1d3d70">?</text>
</svg>)svg");

// playbox_289_winners.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 289,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M13 8 h16 v8 a8 8 0 0 1 -16 0 z" fill="#ffd866" stroke="#7a5200"/><path d="M13 10 h-4 a4 4 0 0 0 4 7 M29 10 h4 a4 4 0 0 1 -4 7" fill="none" stroke="#ffd866" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/><path d="M19 24 h4 v5 h4 v4 h-12 v-4 h4 z" fill="#ffd866" stroke="#7a5200"/>
</svg>)svg");

// playbox_329_bucket.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 329,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M9 13 h24 l-3 22 h-18 z" fill="#c9d3dd" stroke="#1e2a36" stroke-width="1.2"/><ellipse cx="21" cy="13" rx="12" ry="3.5" fill="#5b6b7b" stroke="#1e2a36"/><circle cx="16" cy="11" r="3.3" fill="#ffcc33" stroke="#7a5200"/><circle cx="23" cy="10" r="3.3" fill="#ff7a59" stroke="#7a2200"/><circle cx="27" cy="12" r="2.6" fill="#7fd0ff" stroke="#1d4a70"/>
</svg>)svg");

// playbox_338_open.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 338,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M8 14 h9 l3 3 h12 v17 h-24 z" fill="#ffd866" stroke="#7a5200"/><path d="M8 34 l5 -12 h24 l-5 12 z" fill="#ffe9a3" stroke="#7a5200"/>
</svg>)svg");

// playbox_340_exit.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 340,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M10 7 h15 v28 h-15 z" fill="#8a5a2b" stroke="#ffffff" stroke-width="1.5"/><circle cx="21.5" cy="22" r="1.5" fill="#ffd866"/><path d="M24 21 h12 M31 16 l5 5 l-5 5" fill="none" stroke="#ffd866" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg");

// playbox_341_clear.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 341,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M8 27 l12 -14 l12 10 l-8 9 h-10 z" fill="#ff9aa2" stroke="#5a1a20"/><path d="M14 20 l11 9" stroke="#5a1a20"/><path d="M22 32 h12" fill="none" stroke="#ffd866" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg");

// playbox_342_save.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 342,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M9 8 h21 l4 4 v22 h-25 z" fill="#dfe6ee" stroke="#1e2a36"/><rect x="13" y="8" width="13" height="9" fill="#1d3d70"/><rect x="13" y="22" width="16" height="12" fill="#ffffff" stroke="#1e2a36"/>
</svg>)svg");

// playbox_359_import.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 359,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M12 8 h18 v27 h-18 z" fill="#ffffff" stroke="#2a2a2a"/><text x="21" y="20" font-family="sans-serif" font-size="7" font-weight="bold" text-anchor="middle" fill="#1d3d70">ABC</text><path d="M21 24 v9 M16 28 l5 5 l5 -5" fill="none" stroke="#c0392b" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg");

// playbox_360_export.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 360,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M12 8 h18 v27 h-18 z" fill="#ffffff" stroke="#2a2a2a"/><text x="21" y="32" font-family="sans-serif" font-size="7" font-weight="bold" text-anchor="middle" fill="#1d3d70">ABC</text><path d="M21 23 v-12 M16 16 l5 -5 l5 5" fill="none" stroke="#c0392b" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg");

// playbox_361_new.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 361,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M11 7 h14 l7 7 v21 h-21 z" fill="#ffffff" stroke="#2a2a2a"/><path d="M25 7 v7 h7" fill="none" stroke="#2a2a2a"/><path d="M15 20 h12 M15 25 h12 M15 30 h8" stroke="#1d3d70" stroke-width="1.6"/>
</svg>)svg");

// playbox_363_empty.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 363,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3f9a5a"/><stop offset="1" stop-color="#1c5030"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#10351f" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M9 13 h24 l-3 22 h-18 z" fill="#c9d3dd" stroke="#1e2a36"/><ellipse cx="21" cy="13" rx="12" ry="3.5" fill="#5b6b7b" stroke="#1e2a36"/><path d="M14 21 l14 9 M28 21 l-14 9" stroke="#c0392b" stroke-width="2.6" stroke-linecap="round"/>
</svg>)svg");

// playbox_364_fill.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 364,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3f9a5a"/><stop offset="1" stop-color="#1c5030"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#10351f" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M9 13 h24 l-3 22 h-18 z" fill="#c9d3dd" stroke="#1e2a36"/><circle cx="15" cy="18" r="3" fill="#ffcc33"/><circle cx="21" cy="18" r="3" fill="#ff7a59"/><circle cx="27" cy="18" r="3" fill="#7fd0ff"/><circle cx="18" cy="24" r="3" fill="#b8f07a"/><circle cx="24" cy="24" r="3" fill="#ffcc33"/><circle cx="21" cy="30" r="3" fill="#ff7a59"/><ellipse cx="21" cy="13" rx="12" ry="3.5" fill="none" stroke="#1e2a36"/>
</svg>)svg");

// playbox_365_single.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 365,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3f9a5a"/><stop offset="1" stop-color="#1c5030"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#10351f" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<circle cx="17" cy="24" r="8" fill="#ffcc33" stroke="#7a5200"/><text x="17" y="28" font-family="sans-serif" font-size="10" font-weight="bold" text-anchor="middle" fill="#3a2600">7</text><path d="M30 8 v12 M24 14 h12" fill="none" stroke="#ffd866" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg");

// playbox_366_random.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 366,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3f9a5a"/><stop offset="1" stop-color="#1c5030"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#10351f" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<rect x="8" y="16" width="14" height="14" rx="3" fill="#ffffff" stroke="#1e2a36" transform="rotate(-12 15 23)"/><rect x="20" y="10" width="14" height="14" rx="3" fill="#ffffff" stroke="#1e2a36" transform="rotate(14 27 17)"/><circle cx="12" cy="20" r="1.4"/><circle cx="18" cy="26" r="1.4"/><circle cx="24" cy="13" r="1.4"/><circle cx="27" cy="17" r="1.4"/><circle cx="30" cy="21" r="1.4"/><path d="M28 30 v6 M25 33 h6" fill="none" stroke="#ffd866" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg");

// playbox_367_hide.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 367,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3f9a5a"/><stop offset="1" stop-color="#1c5030"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#10351f" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<rect x="8" y="10" width="26" height="22" rx="2" fill="#dfe6ee" stroke="#1e2a36"/><rect x="8" y="10" width="26" height="5" fill="#1d3d70"/><path d="M15 27 h12" fill="none" stroke="#ffd866" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg");

// playbox_368_help.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 368,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3f9a5a"/><stop offset="1" stop-color="#1c5030"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#10351f" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<circle cx="21" cy="21" r="13" fill="#ffffff" stroke="#1e2a36"/><text x="21" y="28" font-family="serif" font-size="20" font-weight="bold" text-anchor="middle" fill="#1d3d70">?</text>
</svg>)svg");

// playbox_376_copy.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 376,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3f9a5a"/><stop offset="1" stop-color="#1c5030"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#10351f" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<rect x="8" y="8" width="16" height="20" fill="#ffffff" stroke="#1e2a36"/><rect x="17" y="14" width="16" height="20" fill="#ffffff" stroke="#1e2a36"/><path d="M20 20 h10 M20 24 h10 M20 28 h7" stroke="#1d3d70" stroke-width="1.5"/>
</svg>)svg");

// playbox_377_paste.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 377,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<rect x="10" y="9" width="20" height="26" rx="2" fill="#c89a5a" stroke="#4a3010"/><rect x="15" y="6" width="10" height="6" rx="2" fill="#dfe6ee" stroke="#1e2a36"/><rect x="14" y="15" width="17" height="18" fill="#ffffff" stroke="#1e2a36"/><path d="M17 20 h11 M17 24 h11 M17 28 h7" stroke="#1d3d70" stroke-width="1.5"/>
</svg>)svg");

// playbox_385_help.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 385,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<circle cx="21" cy="21" r="13" fill="#ffffff" stroke="#1e2a36"/><text x="21" y="28" font-family="serif" font-size="20" font-weight="bold" text-anchor="middle" fill="#1d3d70">?</text>
</svg>)svg");

// playbox_390_pointer.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 390,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<path d="M4 9 h24 v5 a2 2 0 0 0 0 4 v5 h-24 v-5 a2 2 0 0 0 0 -4 z" fill="#fff4c2" stroke="#3a2600" stroke-width="1.2"/>
<circle cx="11" cy="16" r="4.5" fill="#ffcc33" stroke="#7a5200"/>
<circle cx="16" cy="16" r="1.4" fill="#1d3d70"/>
</svg>)svg");

// playbox_391_pointer.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 391,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<path d="M4 9 h24 v5 a2 2 0 0 0 0 4 v5 h-24 v-5 a2 2 0 0 0 0 -4 z" fill="#fff4c2" stroke="#3a2600" stroke-width="1.2"/>
<circle cx="21" cy="16" r="4.5" fill="#ffcc33" stroke="#7a5200"/>
<circle cx="16" cy="16" r="1.4" fill="#1d3d70"/>
</svg>)svg");

// playbox_800_execute.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 800,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#35a0a8"/><stop offset="1" stop-color="#15535a"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#0d3a3f" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M13 8 l18 13 l-18 13 z" fill="#ffd866" stroke="#7a5200" stroke-linejoin="round"/>
</svg>)svg");

// playbox_801_quit.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 801,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#35a0a8"/><stop offset="1" stop-color="#15535a"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#0d3a3f" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M12 12 l18 18 M30 12 l-18 18" stroke="#ffd866" stroke-width="4" stroke-linecap="round"/>
</svg>)svg");

// playbox_802_help.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 802,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#35a0a8"/><stop offset="1" stop-color="#15535a"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#0d3a3f" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<circle cx="21" cy="21" r="13" fill="#ffffff" stroke="#1e2a36"/><text x="21" y="28" font-family="serif" font-size="20" font-weight="bold" text-anchor="middle" fill="#1d3d70">?</text>
</svg>)svg");
