#!/usr/bin/env bash
# Fails with the file:line list when a record's bytes are read or written at a literal offset
# (recfile::get_i32(tete, 118), recfile::put_text(r, 15, 40, ...)) instead of through the record's
# declared layout (rec::get / rec::put, or decode() / encode() of its enr_* struct).
# Usage: offsets_bruts.sh <source tree>
set -euo pipefail
cd "${1:?source tree}"

roots=(common till settings printer_setup companions backup apps)
# Files whose literal offsets are not into a record:
#   common/base/                     the layout machinery itself (rec.h, recfile.cpp).
#   common/integrity/protection.cpp  the protection key file: one binary block holding a secret,
#                                    patched in place by pwrite and wiped after each read; the
#                                    literal offsets are into the 4-byte number being written.
#   backup/zip/                      ZIP archive headers (a standard byte format, not a record file).
permis='^(common/base/|common/integrity/protection\.cpp:|backup/zip/)'

existants=()
for r in "${roots[@]}"; do [ -d "$r" ] && existants+=("$r"); done
fautes=$(grep -rnE 'recfile::(get|put)_\w+\([^,]+, *[0-9]+[,)]' --include='*.cpp' --include='*.h' "${existants[@]}" |
         grep -vE "$permis" || true)
if [ -n "$fautes" ]; then
  echo "Raw byte offsets into a record, outside its declared layout:"
  echo "$fautes"
  exit 1
fi
echo "No raw byte offset into a record outside its layout."
