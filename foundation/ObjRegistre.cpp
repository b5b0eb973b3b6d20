#include "foundation/ObjRegistre.h"

#include <algorithm>
#include <vector>

#include "foundation/ClasseFinalisable.h"
#include "foundation/FenetrePlacable.h"
#include "foundation/MagasinRegistreProgramme.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Format.h"
#include "platform/Registre.h"

namespace ObjRegistre {

MK_DEFINIR_CLASSE(TRegistre, TObject, nullptr)

namespace {

// 16,383 bytes may be read; one more zeroed pair keeps the text terminated.
constexpr uint32_t kTailleLecture = 16383;
constexpr int32_t kNombreMaxBases = 20;

TRegistre* gRegistre = nullptr;
Chaine gRacine;
int32_t gNombreBasesMemorisees = 0;

class TFinalisationRegistre : public TClasseFinalisable {
 public:
  static void Finaliser() { LibererRegistre(); }
};

Chaine EntreGuillemets(const Chaine& ATexte) { return u"\"" + ATexte + u"\""; }

bool Ecrire(TRacineRegistre ARacine, const Chaine& APath, const Chaine& AKey, const Chaine& AValue, Chaine& AMessage) {
  const TMagasinRegistre magasin = MagasinRegistreProgramme();
  TClefRegistre clef;
  if (magasin.RegCreateKeyEx(ARacine, APath, KEY_ALL_ACCESS, clef) != ERROR_SUCCESS) {
    AMessage = u"CreateKey failed for path " + EntreGuillemets(APath);
    return false;
  }
  std::vector<uint8_t> octets;
  octets.reserve((AValue.size() + 1) * 2);
  for (Char c : AValue) {
    octets.push_back(static_cast<uint8_t>(c & 0xFF));
    octets.push_back(static_cast<uint8_t>(c >> 8));
  }
  octets.push_back(0);
  octets.push_back(0);
  if (magasin.RegSetValueEx(clef, AKey, REG_SZ, octets.data(), static_cast<uint32_t>(octets.size())) != ERROR_SUCCESS) {
    AMessage = u"RegSetValueEx failed for path " + EntreGuillemets(APath) + u" key " + EntreGuillemets(AKey);
    return false;
  }
  return true;
}

bool Lire(TRacineRegistre ARacine, const Chaine& APath, const Chaine& AKey, Chaine& AValeur, Chaine& AMessage) {
  AValeur.clear();
  const TMagasinRegistre magasin = MagasinRegistreProgramme();
  TClefRegistre clef;
  if (magasin.RegOpenKeyEx(ARacine, APath, KEY_ALL_ACCESS, clef) != ERROR_SUCCESS) {
    AMessage = u"OpenKey failed for path " + EntreGuillemets(APath);
    return false;
  }
  std::vector<uint8_t> tampon(kTailleLecture + 1, 0);
  uint32_t taille = kTailleLecture;
  uint32_t type = REG_NONE;
  if (magasin.RegQueryValueEx(clef, AKey, &type, tampon.data(), &taille) != ERROR_SUCCESS) {
    AMessage = u"Key " + EntreGuillemets(AKey) + u" not found in path " + EntreGuillemets(APath);
    return false;
  }
  for (size_t i = 0; i + 1 < tampon.size(); i += 2) {
    const Char c = static_cast<Char>(tampon[i] | (tampon[i + 1] << 8));
    if (c == 0) break;
    AValeur += c;
  }
  return true;
}

Chaine CleSousRacine(const Chaine& ASousCle) { return gRacine + ASousCle; }

Chaine CleFenetres(const Chaine& ASousCles) {
  Chaine cle = CleSousRacine(u"Windows");
  size_t debut = 0;
  for (size_t i = 0; i <= ASousCles.size(); ++i) {
    if (i == ASousCles.size() || ASousCles[i] == u'\\') {
      if (i > debut) cle += u"\\" + ASousCles.substr(debut, i - debut);
      debut = i + 1;
    }
  }
  return cle;
}

Chaine NomBase(int32_t ANumero) { return u"Base " + IntToStr(ANumero); }

// The five integers of a saved placement.
bool LirePlacementTexte(const Chaine& ATexte, int32_t (&AValeurs)[5]) {
  size_t debut = 0;
  int32_t nombre = 0;
  for (size_t i = 0; i <= ATexte.size(); ++i) {
    if (i < ATexte.size() && ATexte[i] != u';') continue;
    if (nombre == 5 || !TryStrToInt(ChaineVue(ATexte).substr(debut, i - debut), AValeurs[nombre])) return false;
    ++nombre;
    debut = i + 1;
  }
  return nombre == 5;
}

bool DansLeBureau(const TRect& ARect, const TRect& ABureau) {
  return ARect.Left >= ABureau.Left && ARect.Top >= ABureau.Top && ARect.Right <= ABureau.Right &&
         ARect.Bottom <= ABureau.Bottom;
}

void PlacerParDefaut(TFenetrePlacable& AForm, TPosition APosition) {
  const TRect fenetre = AForm.Limites();
  const TRect bureau = AForm.Bureau();
  int32_t x = 0, y = 0;
  switch (APosition) {
    case TPosition::poDesigned: return;
    case TPosition::poDefault:
    case TPosition::poDefaultPosOnly:
    case TPosition::poDefaultSizeOnly: AForm.Deplacer(0, 0); return;
    case TPosition::poScreenCenter: {
      const TRect ecran = AForm.Ecran();
      x = (ecran.Width() - fenetre.Width()) / 2;
      y = (ecran.Height() - fenetre.Height()) / 2;
      break;
    }
    case TPosition::poDesktopCenter:
      x = (bureau.Width() - fenetre.Width()) / 2 + bureau.Left;
      y = (bureau.Height() - fenetre.Height()) / 2 + bureau.Top;
      break;
    case TPosition::poMainFormCenter:
    case TPosition::poOwnerFormCenter: {
      TRect centre;
      const bool surFiche = (APosition == TPosition::poOwnerFormCenter && AForm.LimitesFicheProprietaire(centre)) ||
                            AForm.LimitesFichePrincipale(centre);
      if (surFiche) {
        x = (centre.Width() - fenetre.Width()) / 2 + centre.Left;
        y = (centre.Height() - fenetre.Height()) / 2 + centre.Top;
      } else {
        const TRect ecran = AForm.Ecran();
        x = (ecran.Width() - fenetre.Width()) / 2;
        y = (ecran.Height() - fenetre.Height()) / 2;
      }
      break;
    }
  }
  AForm.Deplacer(std::max(x, bureau.Left), std::max(y, bureau.Top));
}

}  // namespace

// ---------------------------------------------------------------- TRegistre

void TRegistre::EcrireClef(const Chaine& Path, const Chaine& Key, const Chaine& Value) {
  fErrorMessage.clear();
  fWasError = !Ecrire(TRacineRegistre::HKEY_LOCAL_MACHINE, Path, Key, Value, fErrorMessage);
}

void TRegistre::EcrireUserClef(const Chaine& Path, const Chaine& Key, const Chaine& Value) {
  fErrorMessage.clear();
  fWasError = !Ecrire(TRacineRegistre::HKEY_CURRENT_USER, Path, Key, Value, fErrorMessage);
}

Chaine TRegistre::LireClef(const Chaine& Path, const Chaine& Key) {
  Chaine valeur;
  fErrorMessage.clear();
  fWasError = !Lire(TRacineRegistre::HKEY_LOCAL_MACHINE, Path, Key, valeur, fErrorMessage);
  return valeur;
}

Chaine TRegistre::LireUserClef(const Chaine& Path, const Chaine& Key) {
  Chaine valeur;
  fErrorMessage.clear();
  fWasError = !Lire(TRacineRegistre::HKEY_CURRENT_USER, Path, Key, valeur, fErrorMessage);
  return valeur;
}

// ---------------------------------------------------- program-wide object

void InitialiserRegistre(const TypeVersion& AVersion, int32_t ANombreBases) {
  const bool premiere = gRegistre == nullptr;
  delete gRegistre;
  gRegistre = new TRegistre;
  if (premiere) TClasseFinalisable::EnregistrerFinalisation<TFinalisationRegistre>();
  const unsigned majeur = AVersion.Numeros.Length() > 0 ? AVersion.Numeros[0] : 0;
  const unsigned mineur = AVersion.Numeros.Length() > 1 ? AVersion.Numeros[1] : 0;
  gRacine = Format(u"Software\\Morvane Kelsa\\%s\\%d.%d\\", {AVersion.NomApplication, majeur, mineur});
  const Chaine nombre = LireSession(u"NombreBasesMemorisees");
  if (!nombre.empty()) {
    gNombreBasesMemorisees = StrToInt(nombre);
  } else {
    gNombreBasesMemorisees = ANombreBases / 2;
    EcrireSession(u"NombreBasesMemorisees", IntToStr(gNombreBasesMemorisees));
  }
}

void LibererRegistre() {
  TRegistre* registre = gRegistre;
  gRegistre = nullptr;
  delete registre;
}

TRegistre* Registre() { return gRegistre; }

const Chaine& RacineApplication() { return gRacine; }

int32_t NombreBasesMemorisees() { return gNombreBasesMemorisees; }

Chaine LireSession(const Chaine& AKey) {
  return gRegistre == nullptr ? Chaine() : gRegistre->LireUserClef(CleSousRacine(u"Session"), AKey);
}

void EcrireSession(const Chaine& AKey, const Chaine& AValue) {
  if (gRegistre != nullptr) gRegistre->EcrireUserClef(CleSousRacine(u"Session"), AKey, AValue);
}

Chaine LireClient(const Chaine& AKey) {
  return gRegistre == nullptr ? Chaine() : gRegistre->LireUserClef(CleSousRacine(u"Client"), AKey);
}

void EcrireClient(const Chaine& AKey, const Chaine& AValue) {
  if (gRegistre != nullptr) gRegistre->EcrireUserClef(CleSousRacine(u"Client"), AKey, AValue);
}

void SauverPositionFenetre(TFenetrePlacable& AForm, const Chaine& ASousCles, const Chaine& ASuffixe) {
  bool maximisee = false;
  TRect normale;
  if (gRegistre == nullptr || !AForm.LirePlacement(maximisee, normale)) return;
  const Chaine texte =
      Format(u"%d;%d;%d;%d;%d", {maximisee ? 1 : 0, normale.Top, normale.Left, normale.Bottom, normale.Right});
  gRegistre->EcrireUserClef(CleFenetres(ASousCles), AForm.NomClasse() + ASuffixe, texte);
}

bool RestaurerPositionFenetre(TFenetrePlacable& AForm, TPosition APositionParDefaut, const Chaine& ASousCles,
                              const Chaine& ASuffixe) {
  if (gRegistre != nullptr) {
    const Chaine texte = gRegistre->LireUserClef(CleFenetres(ASousCles), AForm.NomClasse() + ASuffixe);
    int32_t valeurs[5] = {};
    if (!texte.empty() && LirePlacementTexte(texte, valeurs)) {
      const TRect normale{valeurs[2], valeurs[1], valeurs[4], valeurs[3]};
      const bool maximisee = valeurs[0] == 1;
      if (maximisee || DansLeBureau(normale, AForm.Bureau())) {
        AForm.AppliquerPlacement(maximisee, normale);
        return true;
      }
    }
  }
  PlacerParDefaut(AForm, APositionParDefaut);
  return false;
}

void AjouterBaseMemorisee(const Chaine& ANom) {
  Chaine precedente;
  for (int32_t i = 1; i <= kNombreMaxBases; ++i) {
    const Chaine lue = LireSession(NomBase(i));
    if (i >= 2) EcrireSession(NomBase(i), precedente);
    if (lue.empty() || AnsiSameText(lue, ANom)) break;
    precedente = lue;
  }
  EcrireSession(NomBase(1), ANom);
}

Chaine LireBaseMemorisee(int32_t ANumero) { return LireSession(NomBase(ANumero)); }

}  // namespace ObjRegistre
