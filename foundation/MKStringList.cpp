#include "foundation/MKStringList.h"

#include <chrono>
#include <thread>

#include "foundation/Fichier.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"

MK_DEFINIR_CLASSE(TMKStringList, TStringList, nullptr)

void TMKStringList::SaveToFile(const Chaine& AFichier) { TStringList::SaveToFile(AFichier, TEncoding::UTF8()); }

bool TMKStringList::SauverEnFichierUTF8(const Chaine& AFichier) {
  constexpr int kEssais = 50;
  for (int essai = 0; essai < kEssais && TFile::Exists(AFichier); ++essai) {
    if (TFile::Delete(AFichier)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (TFile::Exists(AFichier)) return false;
  try {
    SaveToFile(AFichier);
  } catch (const EStreamError&) {
    // The answer says the file was not written.
    return false;
  }
  return true;
}

void TMKStringList::LoadFromString(const Chaine& AString) {
  Clear();
  if (AString.empty()) return;
  size_t debut = 0;
  for (;;) {
    const size_t fin = AString.find(u"\r\n", debut);
    if (fin == Chaine::npos) {
      Add(AString.substr(debut));
      return;
    }
    Add(AString.substr(debut, fin - debut));
    debut = fin + 2;
  }
}

Chaine TMKStringList::SaveToString() const {
  Chaine texte;
  for (int32_t i = 0; i < Count(); ++i) {
    if (i > 0) texte += u"\r\n";
    texte += Strings(i);
  }
  return texte;
}
