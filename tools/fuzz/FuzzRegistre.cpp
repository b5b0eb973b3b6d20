// The registry file (platform/format-registre.md): every operation reads
// the whole file afresh; a file not in the documented form answers
// ERROR_BADDB to every operation. Nothing is raised. The input is the file.
#include <cstdint>
#include <vector>

#include "platform/Registre.h"
#include "platform/Texte.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzRegistre {

const char16_t* const kFichier = u"registre.mkreg";
const char16_t* const kSession = u"Software\\Morvane Kelsa\\VIRAMEL\\21.0\\Session";
const char16_t* const kGroupes = u"SYSTEM\\CurrentControlSet\\Control\\ServiceGroupOrder";

void Interroger(const TMagasinRegistre& AMagasin, TRacineRegistre ARacine, const char16_t* AChemin,
                std::initializer_list<const char16_t*> ANoms) {
  TClefRegistre clef;
  if (AMagasin.RegOpenKeyEx(ARacine, AChemin, KEY_READ, clef) != 0) return;
  for (const char16_t* nom : ANoms) {
    uint32_t type = 0;
    uint32_t taille = 0;
    if (AMagasin.RegQueryValueEx(clef, nom, &type, nullptr, &taille) != 0) continue;
    std::vector<uint8_t> donnees(taille);
    AMagasin.RegQueryValueEx(clef, nom, &type, donnees.data(), &taille);
  }
}

void Poser(const TMagasinRegistre& AMagasin, TRacineRegistre ARacine, const char16_t* AChemin, const char16_t* ANom,
           uint32_t AType, const std::vector<uint8_t>& ADonnees) {
  TClefRegistre clef;
  AMagasin.RegCreateKeyEx(ARacine, AChemin, KEY_ALL_ACCESS, clef);
  AMagasin.RegSetValueEx(clef, ANom, AType, ADonnees.data(), static_cast<uint32_t>(ADonnees.size()));
}

std::vector<uint8_t> Utf16(const Chaine& ATexte) {
  std::vector<uint8_t> octets;
  for (char16_t c : ATexte) {
    octets.push_back(static_cast<uint8_t>(c));
    octets.push_back(static_cast<uint8_t>(c >> 8));
  }
  return octets;
}

}  // namespace FuzzRegistre

namespace FuzzRegistre {

void InitialiserCible() {}

void EcrireGraines() {
  const TMagasinRegistre magasin(Fuzz::DossierFichiers() + kFichier);
  const auto cu = TRacineRegistre::HKEY_CURRENT_USER;
  const auto lm = TRacineRegistre::HKEY_LOCAL_MACHINE;
  Poser(magasin, cu, kSession, u"NombreBasesMemorisees", REG_SZ, Utf16(Chaine(u"5") + u'\0'));
  Poser(magasin, cu, kSession, u"Base 1", REG_SZ, Utf16(Chaine(u"/bases/Collège \"Jean\"\t.vml") + u'\0'));
  Poser(magasin, cu, kSession, u"", REG_BINARY, {0x00, 0x1F, 0x7F, 0xFF});
  Poser(magasin, lm, kGroupes, u"List", REG_MULTI_SZ, Utf16(Chaine(u"Base") + u'\0' + u"Réseau" + u'\0' + u'\0'));
  Poser(magasin, lm, kGroupes, u"Niveau", REG_DWORD, {0x0A, 0, 0, 0});
  Poser(magasin, lm, kGroupes, u"Impair", REG_SZ, {0x41, 0x00, 0x42});
  Fuzz::EcrireGraine("registre", Fuzz::LireFichier(magasin.Fichier()));
  Fuzz::ViderDossierFichiers();
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  const TMagasinRegistre magasin(Fuzz::EcrireFichier(kFichier, AOctets, ATaille));
  Fuzz::Tolerer({}, [&] {
    Interroger(magasin, TRacineRegistre::HKEY_CURRENT_USER, kSession,
               {u"NombreBasesMemorisees", u"Base 1", u"", u"Absente"});
    Interroger(magasin, TRacineRegistre::HKEY_LOCAL_MACHINE, kGroupes, {u"List", u"Niveau", u"Impair"});
    Interroger(magasin, TRacineRegistre::HKEY_CURRENT_USER, u"", {u""});
  });
  Fuzz::ViderDossierFichiers();
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"registre", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzRegistre
