// Dialog template 285, the "Winners Box": the results of the last ticket check, one at a time,
// in dialog units with the origin at the bottom left.
#include "resources/engine/ZebloResources.h"

ZEBLO_RESOURCE(ZEBLO_RT_DIALOG, 285,
               "DIALOG \"Winners Box\" 0 0 232 62 FONT \"10.Tms Rmn\" STYLE TITLEBAR|SYSMENU|BORDER\n"
               "CONTROL GROUPBOX 930 \"Winning Tickets\" 3 20 226 40 0\n"
               "CONTROL STATIC 931 \"Select\" 8 42 40 8 CENTER\n"
               "CONTROL SPIN 286 \"\" 8 27 40 12 NUMERIC|CENTER|MASTER|TABSTOP\n"
               "CONTROL STATIC 932 \"Ticket#\" 54 42 40 8 CENTER\n"
               "CONTROL ENTRY 295 \"\" 56 29 36 8 READONLY|CENTER\n"
               "CONTROL STATIC 933 \"Draw#\" 98 42 40 8 CENTER\n"
               "CONTROL ENTRY 296 \"\" 100 29 36 8 READONLY|CENTER\n"
               "CONTROL STATIC 934 \"Hits\" 142 42 36 8 CENTER\n"
               "CONTROL ENTRY 297 \"\" 144 29 32 8 READONLY|CENTER\n"
               "CONTROL STATIC 935 \"Total\" 182 42 42 8 CENTER\n"
               "CONTROL ENTRY 287 \"\" 184 29 38 8 READONLY|CENTER\n"
               "CONTROL PUSHBUTTON 294 \"File\" 40 2 45 14 TABSTOP\n"
               "CONTROL PUSHBUTTON 283 \"Quit\" 93 2 45 14 DEFAULT|TABSTOP\n"
               "CONTROL PUSHBUTTON 292 \"Help\" 146 2 45 14 HELP|TABSTOP\n");
