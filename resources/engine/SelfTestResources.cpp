// Resource 1 of each kind: a small dialog and an image that the platform's tests load to check
// the way from this library to the windows. No window of the program uses them.
#include "resources/engine/ZebloResources.h"

ZEBLO_RESOURCE(ZEBLO_RT_DIALOG, 1,
               "DIALOG \"Resource check\" 0 0 200 60 FONT \"10.Tms Rmn\" STYLE TITLEBAR|SYSMENU\n"
               "CONTROL GROUPBOX 10 \"Range Selection\" 3 17 194 40 0\n"
               "CONTROL STATIC 11 \"Total Draws to Use\" 6 37 80 8 0\n"
               "CONTROL SPIN 12 \"\" 88 35 36 12 NUMERIC|CENTER|MASTER\n"
               "CONTROL ENTRY 13 \"\" 130 37 40 8 READONLY|CENTER\n"
               "CONTROL PUSHBUTTON 14 \"~Quit\" 57 0 40 14 DEFAULT\n"
               "CONTROL PUSHBUTTON 15 \"Help\" 100 0 45 15 HELP\n"
               "CONTROL IMAGEBUTTON 1 \"\" 150 0 25 16 0\n");

ZEBLO_RESOURCE(ZEBLO_RT_POINTER, 1,
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"42\" height=\"42\" viewBox=\"0 0 42 42\">"
               "<rect x=\"2\" y=\"2\" width=\"38\" height=\"38\" fill=\"#2060c0\"/>"
               "<circle cx=\"21\" cy=\"21\" r=\"10\" fill=\"#ffffff\"/></svg>");
