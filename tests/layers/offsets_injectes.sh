#!/usr/bin/env bash
# The raw-offset check run on a small tree holding one raw read of each form it must catch, and
# one read through the layout it must let pass: every raw line is listed, the sound one is not.
# Usage: offsets_injectes.sh <offsets_bruts.sh> <work folder>
set -euo pipefail
verif=${1:?offsets_bruts.sh}
arbre=${2:?work folder}
rm -rf "$arbre" && mkdir -p "$arbre/till/lecture"
cat > "$arbre/till/lecture/lecture.cpp" <<'CPP'
int32_t n = recfile::get_i32(tete, 118);
constexpr int offset_type = 89;
constexpr int kTypeLigne = rec::offset_of(&enr_journal_ventes::type);
if (l[kTypeLigne] == 'T') return;
const auto genre = r.substr(kTypeLigne, 3);
const std::string_view texte(r + 30, 40);
std::memcpy(&montant, r + 74, sizeof montant);
if (octets[6] == 'V') return;
entete.replace(0, 5, compte);
const auto compte = entete.substr(0, 5);
if (journal.enregistrement(i + 1)[89] != 'T') continue;
CPP
attendues=$(wc -l < "$arbre/till/lecture/lecture.cpp")
# The third line binds the name; it is no read.
attendues=$((attendues - 1))
echo 'if (rec::span(l, &enr_journal_ventes::type) == "T") return;' >> "$arbre/till/lecture/lecture.cpp"
set +e
sortie=$(bash "$verif" "$arbre")
code=$?
set -e
echo "$sortie"
trouvees=$(grep -c '^till/lecture/lecture.cpp:' <<< "$sortie" || true)
if [ "$code" -ne 1 ] || [ "$trouvees" -ne "$attendues" ] || grep -q 'rec::span' <<< "$sortie"; then
  echo "The check listed $trouvees of the $attendues raw reads (exit $code)."
  exit 1
fi
