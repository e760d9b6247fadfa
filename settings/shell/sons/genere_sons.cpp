// Writes the event sounds the suite ships, as our own short tones: 16-bit mono PCM WAV files at
// 22 050 Hz in the folder given as the argument.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kFrequenceEchantillons = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Note {
  double frequence;  // Hz
  double duree;      // seconds
  double decroissance;  // per second; 0 keeps the level
};

void ecrit_mot(std::ofstream& f, uint32_t v, int octets) {
  for (int i = 0; i < octets; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool ecrit_wav(const std::string& chemin, const std::vector<Note>& notes) {
  std::vector<int16_t> ech;
  for (const Note& n : notes) {
    const int total = static_cast<int>(n.duree * kFrequenceEchantillons);
    for (int i = 0; i < total; ++i) {
      const double t = static_cast<double>(i) / kFrequenceEchantillons;
      // A short fade at both ends keeps the tone free of clicks.
      const double bords = std::min(1.0, std::min(i, total - i) / 220.0);
      const double niveau = 0.45 * bords * std::exp(-n.decroissance * t);
      const double v = std::sin(2 * kPi * n.frequence * t) + 0.3 * std::sin(4 * kPi * n.frequence * t);
      ech.push_back(static_cast<int16_t>(std::lround(niveau * v / 1.3 * 32767)));
    }
  }
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  const uint32_t donnees = static_cast<uint32_t>(ech.size() * 2);
  f.write("RIFF", 4);
  ecrit_mot(f, 36 + donnees, 4);
  f.write("WAVEfmt ", 8);
  ecrit_mot(f, 16, 4);
  ecrit_mot(f, 1, 2);  // PCM
  ecrit_mot(f, 1, 2);  // mono
  ecrit_mot(f, kFrequenceEchantillons, 4);
  ecrit_mot(f, kFrequenceEchantillons * 2, 4);
  ecrit_mot(f, 2, 2);
  ecrit_mot(f, 16, 2);
  f.write("data", 4);
  ecrit_mot(f, donnees, 4);
  for (int16_t s : ech) ecrit_mot(f, static_cast<uint16_t>(s), 2);
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage : genere_sons DOSSIER\n");
    return 2;
  }
  const std::string dossier = argv[1];
  const bool ok = ecrit_wav(dossier + "/Ding.wav", {{1318.5, 0.6, 6}}) &&
                  ecrit_wav(dossier + "/Bip.wav", {{1000, 0.15, 0}}) &&
                  ecrit_wav(dossier + "/Carillon.wav", {{784, 0.3, 4}, {1046.5, 0.5, 5}}) &&
                  ecrit_wav(dossier + "/Alerte.wav", {{880, 0.12, 0}, {660, 0.12, 0}, {880, 0.12, 0}});
  if (!ok) std::fprintf(stderr, "genere_sons : écriture impossible dans %s\n", dossier.c_str());
  return ok ? 0 : 1;
}
