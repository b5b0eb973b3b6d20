#include "shell/MkRegistre.h"

#include <vector>

#include "foundation/MagasinRegistreProgramme.h"
#include "platform/Format.h"
#include "platform/ListeChaines.h"
#include "platform/Registre.h"
#include "shell/RessourcesShell.h"

namespace MkRegistre {

MK_DEFINIR_CLASSE(TRegistre, TObject, nullptr)

namespace {

using Alt = TypeRegistreAlternatif;
constexpr TRacineRegistre kMachine = TRacineRegistre::HKEY_LOCAL_MACHINE;
constexpr TRacineRegistre kUser = TRacineRegistre::HKEY_CURRENT_USER;

// A string is read into 514 zeroed bytes declared as 255: at most 127
// characters fit.
constexpr size_t kTamponChaine = 514;
constexpr uint32_t kTailleDeclaree = 255;

uint32_t Acces(Alt AAlternate) {
  switch (AAlternate) {
    case Alt::RA_Registre32: return KEY_ALL_ACCESS | KEY_WOW64_32KEY;
    case Alt::RA_Registre64: return KEY_ALL_ACCESS | KEY_WOW64_64KEY;
    default: return KEY_ALL_ACCESS;
  }
}

std::vector<uint8_t> OctetsDuTexte(ChaineVue ATexte) {
  std::vector<uint8_t> octets;
  octets.reserve(ATexte.size() * 2);
  for (Char c : ATexte) {
    octets.push_back(static_cast<uint8_t>(c & 0xFF));
    octets.push_back(static_cast<uint8_t>(c >> 8));
  }
  return octets;
}

Chaine MessageOuverture(const Chaine& APath, int32_t ACode) {
  return Format(LoadResString(rsEchecOuvertureCleRegistre), {APath, ACode});
}

bool Ouvrir(const TMagasinRegistre& AMagasin, TRacineRegistre ARacine, const Chaine& APath, Alt AAlternate,
            TClefRegistre& AClef, Chaine& AMessage) {
  const int32_t code = AMagasin.RegOpenKeyEx(ARacine, APath, Acces(AAlternate), AClef);
  if (code == ERROR_SUCCESS) return true;
  AMessage = MessageOuverture(APath, code);
  return false;
}

bool LireChaine(TRacineRegistre ARacine, const Chaine& APath, const Chaine& ANom, Alt AAlternate, Chaine& AValeur,
                Chaine& AMessage) {
  const TMagasinRegistre magasin = MagasinRegistreProgramme();
  TClefRegistre clef;
  if (!Ouvrir(magasin, ARacine, APath, AAlternate, clef, AMessage)) return false;
  std::vector<uint8_t> tampon(kTamponChaine, 0);
  uint32_t taille = kTailleDeclaree;
  const int32_t code = magasin.RegQueryValueEx(clef, ANom, nullptr, tampon.data(), &taille);
  if (code != ERROR_SUCCESS) {
    AMessage = Format(LoadResString(rsLectureValeurChaineImpossible), {APath, ANom, code});
    return false;
  }
  AValeur.clear();
  for (size_t i = 0; i + 1 < tampon.size(); i += 2) {
    const Char c = static_cast<Char>(tampon[i] | (tampon[i + 1] << 8));
    if (c == 0) break;
    AValeur += c;
  }
  return true;
}

bool LireEntier(TRacineRegistre ARacine, const Chaine& APath, const Chaine& ANom, Alt AAlternate, int32_t& AValeur,
                Chaine& AMessage) {
  const TMagasinRegistre magasin = MagasinRegistreProgramme();
  TClefRegistre clef;
  if (!Ouvrir(magasin, ARacine, APath, AAlternate, clef, AMessage)) return false;
  uint8_t octets[4] = {};
  uint32_t taille = sizeof octets;
  if (magasin.RegQueryValueEx(clef, ANom, nullptr, octets, &taille) != ERROR_SUCCESS) {
    AMessage = u"Key \"" + ANom + u"\" not found in path \"" + APath + u"\"";
    return false;
  }
  AValeur = static_cast<int32_t>(static_cast<uint32_t>(octets[0]) | (static_cast<uint32_t>(octets[1]) << 8) |
                                 (static_cast<uint32_t>(octets[2]) << 16) | (static_cast<uint32_t>(octets[3]) << 24));
  return true;
}

bool LireMulti(TRacineRegistre ARacine, const Chaine& APath, const Chaine& ANom, Alt AAlternate, TStringList& AListe,
               Chaine& AMessage) {
  const TMagasinRegistre magasin = MagasinRegistreProgramme();
  TClefRegistre clef;
  if (!Ouvrir(magasin, ARacine, APath, AAlternate, clef, AMessage)) return false;
  // Room for one character first; then for what the registry asks.
  std::vector<uint8_t> tampon(2, 0);
  uint32_t taille = static_cast<uint32_t>(tampon.size());
  int32_t code = magasin.RegQueryValueEx(clef, ANom, nullptr, tampon.data(), &taille);
  if (code == ERROR_MORE_DATA) {
    tampon.assign((taille / 2) * 2, 0);
    taille = static_cast<uint32_t>(tampon.size());
    code = magasin.RegQueryValueEx(clef, ANom, nullptr, tampon.data(), &taille);
  }
  if (code != ERROR_SUCCESS) {
    AMessage = Format(LoadResString(rsErreurLectureMultiChaines), {APath, ANom, code, MessageErreurRegistre(code)});
    return false;
  }
  AListe.Clear();
  Chaine piece;
  for (size_t i = 0; i + 1 < taille; i += 2) {
    const Char c = static_cast<Char>(tampon[i] | (tampon[i + 1] << 8));
    if (c != 0) {
      piece += c;
    } else if (!piece.empty()) {
      AListe.Add(piece);
      piece.clear();
    }
  }
  if (!piece.empty()) AListe.Add(piece);
  return true;
}

bool EcrireValeur(TRacineRegistre ARacine, const Chaine& APath, const Chaine& ANom, uint32_t AType,
                  const std::vector<uint8_t>& AOctets, Alt AAlternate, Chaine& AMessage) {
  const TMagasinRegistre magasin = MagasinRegistreProgramme();
  TClefRegistre clef;
  const int32_t code = magasin.RegCreateKeyEx(ARacine, APath, Acces(AAlternate), clef);
  if (code != ERROR_SUCCESS) {
    AMessage = Format(LoadResString(rsEchecCreationCleRegistre), {APath, code});
    return false;
  }
  if (magasin.RegSetValueEx(clef, ANom, AType, AOctets.data(), static_cast<uint32_t>(AOctets.size())) !=
      ERROR_SUCCESS) {
    AMessage = u"RegSetValueEx failed for path \"" + APath + u"\" key \"" + ANom + u"\"";
    return false;
  }
  return true;
}

// REG_SZ without its terminating zero.
bool EcrireChaine(TRacineRegistre ARacine, const Chaine& APath, const Chaine& ANom, const Chaine& AValeur,
                  Alt AAlternate, Chaine& AMessage) {
  return EcrireValeur(ARacine, APath, ANom, REG_SZ, OctetsDuTexte(AValeur), AAlternate, AMessage);
}

bool EcrireEntier(TRacineRegistre ARacine, const Chaine& APath, const Chaine& ANom, int32_t AValeur, Alt AAlternate,
                  Chaine& AMessage) {
  const auto v = static_cast<uint32_t>(AValeur);
  const std::vector<uint8_t> octets = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                                       static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
  return EcrireValeur(ARacine, APath, ANom, REG_DWORD, octets, AAlternate, AMessage);
}

// Every item followed by a zero, then one more zero.
bool EcrireMulti(TRacineRegistre ARacine, const Chaine& APath, const Chaine& ANom, const TStringList& AListe,
                 Alt AAlternate, Chaine& AMessage) {
  Chaine texte;
  for (int32_t i = 0; i < AListe.Count(); ++i) {
    texte += AListe.Strings(i);
    texte += u'\0';
  }
  texte += u'\0';
  return EcrireValeur(ARacine, APath, ANom, REG_MULTI_SZ, OctetsDuTexte(texte), AAlternate, AMessage);
}

bool Detruire(TRacineRegistre ARacine, const Chaine& APath, const Chaine& ANom, Alt AAlternate, Chaine& AMessage) {
  const TMagasinRegistre magasin = MagasinRegistreProgramme();
  TClefRegistre clef;
  if (!Ouvrir(magasin, ARacine, APath, AAlternate, clef, AMessage)) return false;
  // As the installer expects, a sub-key that cannot be deleted is not reported.
  magasin.RegDeleteKey(clef, ANom);
  return true;
}

TRacineRegistre Premiere(TypeOrdreLectureClefs AOrdre) {
  return AOrdre == TypeOrdreLectureClefs::OLC_MachineUser ? kMachine : kUser;
}
TRacineRegistre Seconde(TypeOrdreLectureClefs AOrdre) {
  return AOrdre == TypeOrdreLectureClefs::OLC_MachineUser ? kUser : kMachine;
}
bool OrdreConnu(TypeOrdreLectureClefs AOrdre) {
  return AOrdre == TypeOrdreLectureClefs::OLC_MachineUser || AOrdre == TypeOrdreLectureClefs::OLC_UserMachine;
}

}  // namespace

void TRegistre::Effacer() {
  FWasError = false;
  FErrorMessage.clear();
}

void TRegistre::Echec(const Chaine& AMessage) {
  FWasError = true;
  FErrorMessage = AMessage;
}

// ----------------------------------------------------------- single root

Chaine TRegistre::LireTexte(bool AMachine, const Chaine& APath, const Chaine& ANom, const Chaine& ADefaut,
                            Alt aAlternate) {
  Effacer();
  Chaine valeur, message;
  if (LireChaine(AMachine ? kMachine : kUser, APath, ANom, aAlternate, valeur, message)) return valeur;
  Echec(message);
  return ADefaut;
}

int32_t TRegistre::LireNombre(bool AMachine, const Chaine& ANom, int32_t ADefaut, Alt aAlternate) {
  Effacer();
  int32_t valeur = 0;
  Chaine message;
  if (LireEntier(AMachine ? kMachine : kUser, FPath, ANom, aAlternate, valeur, message)) return valeur;
  Echec(message);
  return ADefaut;
}

TStringList& TRegistre::LireListe(bool AMachine, const Chaine& ANom, TStringList& AListe, Alt aAlternate) {
  Effacer();
  Chaine message;
  if (!LireMulti(AMachine ? kMachine : kUser, FPath, ANom, aAlternate, AListe, message)) Echec(message);
  return AListe;
}

void TRegistre::EcrireTexte(bool AMachine, const Chaine& APath, const Chaine& ANom, const Chaine& AValeur,
                            Alt aAlternate) {
  Effacer();
  Chaine message;
  if (!EcrireChaine(AMachine ? kMachine : kUser, APath, ANom, AValeur, aAlternate, message)) Echec(message);
}

void TRegistre::EcrireNombre(bool AMachine, const Chaine& ANom, int32_t AValeur, Alt aAlternate) {
  Effacer();
  Chaine message;
  if (!EcrireEntier(AMachine ? kMachine : kUser, FPath, ANom, AValeur, aAlternate, message)) Echec(message);
}

void TRegistre::EcrireListe(bool AMachine, const Chaine& ANom, const TStringList& AListe, Alt aAlternate) {
  Effacer();
  Chaine message;
  if (!EcrireMulti(AMachine ? kMachine : kUser, FPath, ANom, AListe, aAlternate, message)) Echec(message);
}

void TRegistre::DetruireSousClef(bool AMachine, const Chaine& APath, const Chaine& ANom, Alt aAlternate) {
  Effacer();
  Chaine message;
  if (!Detruire(AMachine ? kMachine : kUser, APath, ANom, aAlternate, message)) Echec(message);
}

// ------------------------------------------------------------- both roots

Chaine TRegistre::LireClefsStr(const Chaine& ANom, const Chaine& ADefaut, TypeOrdreLectureClefs AOrdre) {
  Effacer();
  if (!OrdreConnu(AOrdre)) return ADefaut;
  Chaine resultat = ADefaut, valeur, message;
  bool trouve = false;
  for (TRacineRegistre racine : {Premiere(AOrdre), Seconde(AOrdre)}) {
    if (LireChaine(racine, FPath, ANom, Alt::RA_Defaut, valeur, message)) {
      resultat = valeur;
      trouve = true;
    }
  }
  if (!trouve) Echec(message);
  return resultat;
}

int32_t TRegistre::LireClefsInt(const Chaine& ANom, int32_t ADefaut, TypeOrdreLectureClefs AOrdre) {
  Effacer();
  if (!OrdreConnu(AOrdre)) return ADefaut;
  int32_t resultat = ADefaut, valeur = 0;
  Chaine message;
  bool trouve = false;
  for (TRacineRegistre racine : {Premiere(AOrdre), Seconde(AOrdre)}) {
    if (LireEntier(racine, FPath, ANom, Alt::RA_Defaut, valeur, message)) {
      resultat = valeur;
      trouve = true;
    }
  }
  if (!trouve) Echec(message);
  return resultat;
}

TStringList& TRegistre::LireClefsMultiStr(const Chaine& ANom, TStringList& AListe, TypeOrdreLectureClefs AOrdre) {
  Effacer();
  if (!OrdreConnu(AOrdre)) return AListe;
  Chaine message;
  bool trouve = false;
  for (TRacineRegistre racine : {Premiere(AOrdre), Seconde(AOrdre)}) {
    if (LireMulti(racine, FPath, ANom, Alt::RA_Defaut, AListe, message)) trouve = true;
  }
  if (!trouve) Echec(message);
  return AListe;
}

void TRegistre::EcrireClefsStr(const Chaine& ANom, const Chaine& AValeur) {
  Effacer();
  for (TRacineRegistre racine : {kUser, kMachine}) {
    Chaine message;
    if (!EcrireChaine(racine, FPath, ANom, AValeur, Alt::RA_Defaut, message) && !FWasError) Echec(message);
  }
}

void TRegistre::EcrireClefsInt(const Chaine& ANom, int32_t AValeur) {
  Effacer();
  for (TRacineRegistre racine : {kUser, kMachine}) {
    Chaine message;
    if (!EcrireEntier(racine, FPath, ANom, AValeur, Alt::RA_Defaut, message) && !FWasError) Echec(message);
  }
}

void TRegistre::EcrireClefsMultiStr(const Chaine& ANom, const TStringList& AListe) {
  Effacer();
  for (TRacineRegistre racine : {kUser, kMachine}) {
    Chaine message;
    if (!EcrireMulti(racine, FPath, ANom, AListe, Alt::RA_Defaut, message) && !FWasError) Echec(message);
  }
}

void TRegistre::DetruireClefs(const Chaine& ANom) {
  Effacer();
  for (TRacineRegistre racine : {kUser, kMachine}) {
    Chaine message;
    if (!Detruire(racine, FPath, ANom, Alt::RA_Defaut, message) && !FWasError) Echec(message);
  }
}

}  // namespace MkRegistre
