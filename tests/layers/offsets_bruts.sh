#!/usr/bin/env bash
# Fails with the file:line list when a record's bytes are read or written at a raw offset instead
# of through the record's declared layout (rec::get / rec::put / rec::span, or decode() / encode()
# of its enr_* struct). The forms caught:
#   - a literal offset given to recfile:: (recfile::get_i32(tete, 118), recfile::put_text(r, 15, 40, ...));
#   - an offset named by a literal (constexpr int offset_type = 89;);
#   - a named offset used to index, cut or patch bytes (l[kType], r.substr(kGenre, 3),
#     octets.replace(offset_x, ...), r + kMontant), the name being one bound to rec::offset_of or
#     one that says it is an offset;
#   - pointer arithmetic with a literal into a record buffer (texte(r + 30, 40), memcpy(&m, r + 74, 8));
#   - a literal index, cut or patch of a record image (octets[6], entete.substr(0, 5),
#     octets.replace(0, 5, ...)).
# Usage: offsets_bruts.sh <source tree>
set -euo pipefail
cd "${1:?source tree}"

roots=(common till settings printer_setup companions backup apps)
# Files whose raw offsets are not into a record:
#   common/base/                     the layout machinery itself (rec.h, recfile.cpp).
#   common/integrity/protection.cpp  the protection key file: one binary block holding a secret,
#                                    patched in place by pwrite and wiped after each read; the
#                                    offsets are into that block and the 4-byte number written.
#   common/peripherals/logoimp.cpp   the logo's settings parameter: a short text of flags and
#                                    counts kept in the settings file, not a record.
#   backup/zip/                      ZIP archive headers (a standard byte format, not a record file).
permis='^(common/base/|common/integrity/protection\.cpp:|common/peripherals/logoimp\.cpp:|backup/zip/)'

existants=()
for r in "${roots[@]}"; do [ -d "$r" ] && existants+=("$r"); done
sources() { grep -rnE "$1" --include='*.cpp' --include='*.h' "${existants[@]}" || true; }

# Names bound to a layout's offsets, and names that say they are offsets.
noms=$(grep -rhoE '\b\w+ *= *rec::offset_of\(' --include='*.cpp' --include='*.h' "${existants[@]}" |
       sed -E 's/ *=.*//' | sort -u | paste -sd'|' || true)
nom="(\w*[Oo]ffset\w*${noms:+|$noms})"
# Variables that hold a record image in this tree.
image='(octets|entete|tete|brut|enregistrement\([^()]*\))'
# Pointers into a record buffer.
tampon='\b(r|brut|octets|ligne)'

fautes=$( {
  sources 'recfile::(get|put)_\w+\([^,]+, *[0-9]+[,)]'
  sources '\b(constexpr|const) +(size_t|int|long|int32_t) +\w*[Oo]ffset\w* *= *[0-9]+'
  sources "(\[ *$nom *\]|\.(substr|replace)\( *$nom\b|\b[a-z_]\w* *\+ *$nom\b)"
  sources "(\( *$tampon *\+ *[0-9]+, *[0-9]+ *\)|memcpy\([^,]+, *$tampon *\+ *[0-9]+)"
  sources "\b$image(\[ *[0-9]+ *\]|\.(substr|replace)\( *[0-9]+ *, *[0-9]+ *[,)])"
} | grep -vE "$permis" | grep -vE '^[^:]+:[0-9]+: *//' | sort -u -t: -k1,1 -k2,2n || true)
if [ -n "$fautes" ]; then
  echo "Raw byte offsets into a record, outside its declared layout:"
  echo "$fautes"
  exit 1
fi
echo "No raw byte offset into a record outside its layout."
