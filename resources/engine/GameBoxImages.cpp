// The images of the buttons (the GameBox's 402 to 428, the Range Selector's 213, the number cycle
// window's 452 to 464), of the pointers (392 to 395) and of the number cycle window's bitmaps
// (466 to 472), as SVG documents. Generated from resources/images/button_*.svg, pointer_*.svg and
// libbitmap_*.svg by resources/engine/embed_gamebox_images.py; edit the SVG files, then run the script.
#include "resources/engine/ZebloResources.h"

// button_213_range.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 213,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M8 28 h26" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/><path d="M11 20 v16 M31 20 v16" stroke="#ffd866" stroke-width="3" stroke-linecap="round"/><path d="M15 12 h12 M15 12 l4 -4 M15 12 l4 4 M27 12 l-4 -4 M27 12 l-4 4" fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/><circle cx="21" cy="28" r="4" fill="url(#b)" stroke="#3a2600" stroke-width="0.8"/>
</svg>)svg");

// button_402_open.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 402,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M8 14 h9 l3 3 h12 v17 h-24 z" fill="#ffd866" stroke="#7a5200" stroke-width="1"/><path d="M8 34 l5 -12 h24 l-5 12 z" fill="#ffe9a3" stroke="#7a5200" stroke-width="1"/>
</svg>)svg");

// button_404_new.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 404,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M11 7 h14 l7 7 v21 h-21 z" fill="#ffffff" stroke="#1d3d70" stroke-width="1"/><path d="M25 7 v7 h7" fill="#dfe8f5" stroke="#1d3d70" stroke-width="1"/><circle cx="27" cy="29" r="7.5" fill="url(#b)" stroke="#7a5200" stroke-width="0.8"/><text x="27" y="31.85" font-family="Liberation Sans, Arial, sans-serif" font-weight="bold" font-size="7.875" text-anchor="middle" fill="#3a2600">+</text>
</svg>)svg");

// button_406_add.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 406,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<circle cx="18" cy="22" r="10" fill="url(#b)" stroke="#7a5200" stroke-width="0.8"/><text x="18" y="25.8" font-family="Liberation Sans, Arial, sans-serif" font-weight="bold" font-size="10.5" text-anchor="middle" fill="#3a2600">7</text><circle cx="31" cy="11" r="7" fill="#2e9d4a" stroke="#ffffff" stroke-width="1.5"/><path d="M31 7.5 v7 M27.5 11 h7" stroke="#ffffff" stroke-width="2.4" stroke-linecap="round"/>
</svg>)svg");

// button_408_import.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 408,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M9 25 v9 h24 v-9" fill="none" stroke="#ffffff" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/><path d="M21 6 v19 M14 18 l7 7 l7 -7" fill="none" stroke="#ffd866" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg");

// button_410_export.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 410,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M9 25 v9 h24 v-9" fill="none" stroke="#ffffff" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/><path d="M21 26 v-19 M14 14 l7 -7 l7 7" fill="none" stroke="#ffd866" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg");

// button_412_totals.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 412,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<text x="21" y="20" font-family="Liberation Serif, serif" font-weight="bold" font-size="17" text-anchor="middle" fill="#ffffff">&#931;</text><rect x="8" y="24" width="11" height="11" rx="2" fill="#ffd866"/><text x="13.5" y="33" font-family="Liberation Sans, sans-serif" font-weight="bold" font-size="9" text-anchor="middle" fill="#3a2600">O</text><rect x="23" y="24" width="11" height="11" rx="2" fill="#ffffff"/><text x="28.5" y="33" font-family="Liberation Sans, sans-serif" font-weight="bold" font-size="9" text-anchor="middle" fill="#1d3d70">E</text>
</svg>)svg");

// button_414_general.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 414,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M8 34 h27" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/><rect x="10" y="22" width="5" height="11" fill="#ffd866"/><rect x="18" y="12" width="5" height="21" fill="#ffffff"/><rect x="26" y="17" width="5" height="16" fill="#ffd866"/><path d="M9 18 L18 9 L26 14 L34 7" fill="none" stroke="#ff6b5b" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"/>
</svg>)svg");

// button_416_playbox.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 416,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M7 12 h28 v5 a3 3 0 0 0 0 6 v7 h-28 v-7 a3 3 0 0 0 0 -6 z" fill="#ffffff" stroke="#7a5200" stroke-width="1"/><path d="M14 12 v18" stroke="#9fb3d1" stroke-width="1" stroke-dasharray="2 2"/><circle cx="21" cy="21" r="4.5" fill="url(#b)" stroke="#7a5200" stroke-width="0.8"/><circle cx="29" cy="21" r="4.5" fill="url(#b)" stroke="#7a5200" stroke-width="0.8"/>
</svg>)svg");

// button_418_select.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 418,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<circle cx="13" cy="13" r="7" fill="url(#b)" stroke="#7a5200" stroke-width="0.8"/><text x="13" y="15.66" font-family="Liberation Sans, Arial, sans-serif" font-weight="bold" font-size="7.3500000000000005" text-anchor="middle" fill="#3a2600">3</text><circle cx="22" cy="16" r="7" fill="url(#b)" stroke="#7a5200" stroke-width="0.8"/><text x="22" y="18.66" font-family="Liberation Sans, Arial, sans-serif" font-weight="bold" font-size="7.3500000000000005" text-anchor="middle" fill="#3a2600">8</text><circle cx="26" cy="27" r="6.5" fill="none" stroke="#ffffff" stroke-width="2.5"/><path d="M31 32 l4.5 4.5" stroke="#ffffff" stroke-width="3.2" stroke-linecap="round"/>
</svg>)svg");

// button_420_calculate.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 420,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M13 28 L21 13 L30 28 Z" fill="none" stroke="#ffffff" stroke-width="2"/><circle cx="21" cy="13" r="6.5" fill="url(#b)" stroke="#7a5200" stroke-width="0.8"/><text x="21" y="15.47" font-family="Liberation Sans, Arial, sans-serif" font-weight="bold" font-size="6.825" text-anchor="middle" fill="#3a2600">1</text><circle cx="12" cy="28" r="6.5" fill="url(#b)" stroke="#7a5200" stroke-width="0.8"/><text x="12" y="30.47" font-family="Liberation Sans, Arial, sans-serif" font-weight="bold" font-size="6.825" text-anchor="middle" fill="#3a2600">2</text><circle cx="30" cy="28" r="6.5" fill="url(#b)" stroke="#7a5200" stroke-width="0.8"/><text x="30" y="30.47" font-family="Liberation Sans, Arial, sans-serif" font-weight="bold" font-size="6.825" text-anchor="middle" fill="#3a2600">5</text>
</svg>)svg");

// button_424_view.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 424,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<circle cx="21" cy="21" r="13" fill="#ffffff"/><text x="21" y="29" font-family="Liberation Serif, serif" font-style="italic" font-weight="bold" font-size="22" text-anchor="middle" fill="#1d3d70">i</text>
</svg>)svg");

// button_426_exit.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 426,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M10 7 h15 v28 h-15 z" fill="#8a5a2b" stroke="#ffffff" stroke-width="1.5"/><circle cx="21.5" cy="22" r="1.5" fill="#ffd866"/><path d="M24 21 h12 M31 16 l5 5 l-5 5" fill="none" stroke="#ffd866" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg");

// button_428_help.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 428,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<circle cx="21" cy="21" r="13" fill="#2e9d4a" stroke="#ffffff" stroke-width="2"/><text x="21" y="29" font-family="Liberation Sans, sans-serif" font-weight="bold" font-size="21" text-anchor="middle" fill="#ffffff">?</text>
</svg>)svg");

// button_452_higher.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 452,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M21 8 L33 22 H25 V34 H17 V22 H9 Z" fill="url(#b)" stroke="#3a2600" stroke-width="1.2" stroke-linejoin="round"/>
</svg>)svg");

// button_454_lower.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 454,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M21 34 L33 20 H25 V8 H17 V20 H9 Z" fill="url(#b)" stroke="#3a2600" stroke-width="1.2" stroke-linejoin="round"/>
</svg>)svg");

// button_456_drawcycle.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 456,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M7 35 h28" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/><rect x="9" y="20" width="5" height="14" fill="#5fd35f"/><rect x="17" y="11" width="5" height="23" fill="#5fd35f"/><rect x="25" y="24" width="5" height="10" fill="#5fd35f"/><circle cx="30" cy="11" r="5" fill="url(#b)" stroke="#3a2600" stroke-width="0.8"/>
</svg>)svg");

// button_458_hotcycle.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 458,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M7 35 h28" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/><rect x="9" y="20" width="5" height="14" fill="#ff6b5b"/><rect x="17" y="11" width="5" height="23" fill="#ff6b5b"/><rect x="25" y="24" width="5" height="10" fill="#ff6b5b"/><path d="M31 5 C35 10 36 13 33 17 C31 19 27 18 27 14 C27 11 30 10 31 5 Z" fill="#ffb020" stroke="#c0301e" stroke-width="1"/>
</svg>)svg");

// button_460_coldcycle.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 460,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<path d="M7 35 h28" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/><rect x="9" y="20" width="5" height="14" fill="#ffffff"/><rect x="17" y="11" width="5" height="23" fill="#ffffff"/><rect x="25" y="24" width="5" height="10" fill="#ffffff"/><path d="M31 6 v12 M25.8 9 l10.4 6 M25.8 15 l10.4 -6" stroke="#a8e0ff" stroke-width="1.8" stroke-linecap="round"/>
</svg>)svg");

// button_462_help.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 462,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<circle cx="21" cy="21" r="13" fill="#2e9d4a" stroke="#ffffff" stroke-width="2"/><text x="21" y="29" font-family="Liberation Sans, sans-serif" font-weight="bold" font-size="21" text-anchor="middle" fill="#ffffff">?</text>
</svg>)svg");

// button_464_quit.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 464,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></linearGradient>
<radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<rect x="1.5" y="1.5" width="39" height="39" rx="7" fill="url(#t)" stroke="#122a50" stroke-width="1"/>
<rect x="3" y="3" width="36" height="17" rx="6" fill="#ffffff" opacity="0.10"/>
<rect x="9" y="9" width="24" height="24" rx="4" fill="#c0392b" stroke="#ffffff" stroke-width="1.5"/><path d="M15 15 l12 12 M27 15 l-12 12" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>
</svg>)svg");

// pointer_392_ball.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 392,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<defs><radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#fff6c8"/><stop offset="0.55" stop-color="#ffcc33"/><stop offset="1" stop-color="#c98a00"/></radialGradient></defs>
<circle cx="16" cy="16" r="9" fill="url(#b)" stroke="#3a2600" stroke-width="1.2"/>
<path d="M16 1.5 v5 M16 25.5 v5 M1.5 16 h5 M25.5 16 h5" stroke="#1d3d70" stroke-width="2" stroke-linecap="round"/>
<circle cx="16" cy="16" r="1.6" fill="#1d3d70"/>
</svg>)svg");

// pointer_393_ball.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 393,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<defs><radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#dbe8ff"/><stop offset="0.55" stop-color="#4a7fc8"/><stop offset="1" stop-color="#1d3d70"/></radialGradient></defs>
<circle cx="16" cy="16" r="9" fill="url(#b)" stroke="#122a50" stroke-width="1.2"/>
<path d="M5.4 5.4 l3.5 3.5 M26.6 26.6 l-3.5 -3.5 M5.4 26.6 l3.5 -3.5 M26.6 5.4 l-3.5 3.5" stroke="#c98a00" stroke-width="2" stroke-linecap="round"/>
<circle cx="16" cy="16" r="1.6" fill="#ffcc33"/>
</svg>)svg");

// pointer_394_cycle.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 394,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<defs><radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#e8ffe8"/><stop offset="0.55" stop-color="#5fd35f"/><stop offset="1" stop-color="#1e7a2e"/></radialGradient></defs>
<circle cx="16" cy="16" r="9" fill="url(#b)" stroke="#0e2a10" stroke-width="1.2"/>
<path d="M16 1.5 v5 M16 25.5 v5 M1.5 16 h5 M25.5 16 h5" stroke="#1d3d70" stroke-width="2" stroke-linecap="round"/>
<circle cx="16" cy="16" r="1.6" fill="#1d3d70"/>
</svg>)svg");

// pointer_395_cycle.svg
ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 395,
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<defs><radialGradient id="b" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#e8ffe8"/><stop offset="0.55" stop-color="#5fd35f"/><stop offset="1" stop-color="#1e7a2e"/></radialGradient></defs>
<circle cx="16" cy="16" r="9" fill="url(#b)" stroke="#0e2a10" stroke-width="1.2"/>
<path d="M5.7 5.7 l3.6 3.6 M22.7 22.7 l3.6 3.6 M5.7 26.3 l3.6 -3.6 M22.7 9.3 l3.6 -3.6" stroke="#1d3d70" stroke-width="2" stroke-linecap="round"/>
<circle cx="16" cy="16" r="1.6" fill="#1d3d70"/>
</svg>)svg");

// libbitmap_466_bar.svg
ZEBLO_RESOURCE(
    ZEBLO_RT_BITMAP, 466,
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16" preserveAspectRatio="none">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#3a4a66"/><stop offset="0.45" stop-color="#8aa0c8"/><stop offset="1" stop-color="#2a3650"/></linearGradient></defs><rect width="16" height="16" fill="url(#g)"/>
</svg>)svg");

// libbitmap_468_drawmark.svg
ZEBLO_RESOURCE(
    ZEBLO_RT_BITMAP, 468,
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16" preserveAspectRatio="none">
<rect width="16" height="16" fill="#1e7a2e"/><rect x="1" y="1" width="14" height="14" fill="#5fd35f"/><circle cx="8" cy="8" r="4" fill="#1e7a2e"/>
</svg>)svg");

// libbitmap_470_hotmark.svg
ZEBLO_RESOURCE(
    ZEBLO_RT_BITMAP, 470,
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16" preserveAspectRatio="none">
<rect width="16" height="16" fill="#8a1e12"/><rect x="1" y="1" width="14" height="14" fill="#ff6b5b"/><circle cx="8" cy="8" r="4" fill="#8a1e12"/>
</svg>)svg");

// libbitmap_472_coldmark.svg
ZEBLO_RESOURCE(
    ZEBLO_RT_BITMAP, 472,
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16" preserveAspectRatio="none">
<rect width="16" height="16" fill="#7a8aa0"/><rect x="1" y="1" width="14" height="14" fill="#ffffff"/><circle cx="8" cy="8" r="4" fill="#7a8aa0"/>
</svg>)svg");
