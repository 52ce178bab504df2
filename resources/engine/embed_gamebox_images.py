#!/usr/bin/env python3
# Writes GameBoxImages.cpp: the button and pointer images of the GameBox as resources of libzeblo.so.
# With an argument, writes to that path instead (the CI compares it with the file in the tree).
import glob, os, re, sys
root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
out = ['// The images of the GameBox\'s quick push buttons (402 to 428) and of the two pointers shown',
       '// over them (392, 393), as SVG documents. Generated from resources/images/button_*.svg and',
       '// pointer_*.svg by resources/engine/embed_gamebox_images.py; edit the SVG files, then run the script.',
       '#include "resources/engine/ZebloResources.h"', '']
for path in sorted(glob.glob(root + '/resources/images/button_*.svg') + glob.glob(root + '/resources/images/pointer_*.svg')):
    ident = int(re.search(r'_(\d+)_', os.path.basename(path)).group(1))
    svg = open(path).read().strip()
    assert ')svg"' not in svg
    out.append('// %s' % os.path.basename(path))
    out.append('ZEBLO_RESOURCE(ZEBLO_RT_POINTER, %d, R"svg(%s)svg");' % (ident, svg))
    out.append('')
target = sys.argv[1] if len(sys.argv) > 1 else root + '/resources/engine/GameBoxImages.cpp'
open(target, 'w').write('\n'.join(out))
