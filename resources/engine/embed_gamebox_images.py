#!/usr/bin/env python3
# Writes GameBoxImages.cpp: the button and pointer images of the GameBox as resources of libzeblo.so.
# With an argument, writes to that path instead (the CI compares it with the file in the tree).
import glob, os, re, sys
root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
out = ['// The images of the buttons (the GameBox\'s 402 to 428, the Range Selector\'s 213, the number cycle',
       '// window\'s 452 to 464), of the pointers (392 to 395) and of the number cycle window\'s bitmaps',
       '// (466 to 472), as SVG documents. Generated from resources/images/button_*.svg, pointer_*.svg and',
       '// libbitmap_*.svg by resources/engine/embed_gamebox_images.py; edit the SVG files, then run the script.',
       '#include "resources/engine/ZebloResources.h"', '']
images = glob.glob(root + '/resources/images/button_*.svg') + glob.glob(root + '/resources/images/pointer_*.svg')
for path in sorted(images) + sorted(glob.glob(root + '/resources/images/libbitmap_*.svg')):
    kind = 'ZEBLO_RT_BITMAP' if os.path.basename(path).startswith('libbitmap_') else 'ZEBLO_RT_POINTER'
    ident = int(re.search(r'_(\d+)_', os.path.basename(path)).group(1))
    svg = open(path).read().strip()
    assert ')svg"' not in svg
    out.append('// %s' % os.path.basename(path))
    out.append('ZEBLO_RESOURCE(%s, %d, R"svg(%s)svg");' % (kind, ident, svg))
    out.append('')
target = sys.argv[1] if len(sys.argv) > 1 else root + '/resources/engine/GameBoxImages.cpp'
open(target, 'w').write('\n'.join(out))
