#include "verification/FormeCleSansEspaces.h"

#include <map>
#include <optional>
#include <set>

#include "datacore/XiClientServeur.h"
#include "foundation/Erreur.h"
#include "foundation/InfosChamps.h"
#include "platform/Chaines.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "platform/TypeInfo.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerification.h"
#include "verification/RessourcesVerificationsMetier.h"

namespace {

const char16_t* const cNumero = u" numéro %d";

enum class TypeRognage : uint8_t {
  Blancs,       // the space character at both ends
  CodesSous33,  // every character of code below 33 at both ends
};

Chaine RognerCle(const Chaine& ATexte, TypeRognage ARognage) {
  if (ARognage == TypeRognage::CodesSous33) return Trim(ATexte);
  size_t debut = 0;
  size_t fin = ATexte.size();
  while (debut < fin && ATexte[debut] == u' ') ++debut;
  while (fin > debut && ATexte[fin - 1] == u' ') --fin;
  return ATexte.substr(debut, fin - debut);
}

std::map<Chaine, TAccesCleSansEspaces>& RegistreAcces() {
  static std::map<Chaine, TAccesCleSansEspaces> registre;
  return registre;
}

[[noreturn]] void RefuserDeclaration(int32_t ALigne, const Chaine& AMotif) {
  throw EExceptionDeclarationVerification(Format(LoadResString(rsVerifDeclLigne), {ALigne, AMotif}));
}

// A text of the declaration holds the article's number once, as "%d", and
// no other directive: it is filled here, never handed to Format, so that a
// declared text cannot make the verification raise.
Chaine TexteAvecNumero(const Chaine& AModele, uint32_t ANumero) {
  const size_t position = AModele.find(u"%d");
  const std::string chiffres = std::to_string(ANumero);
  return AModele.substr(0, position) + Chaine(chiffres.begin(), chiffres.end()) + AModele.substr(position + 2);
}

bool TexteAvecUnNumero(const Chaine& ATexte) {
  const size_t position = ATexte.find(u"%d");
  if (position == Chaine::npos) return false;
  for (size_t i = 0; i < ATexte.size(); ++i)
    if (ATexte[i] == u'%' && i != position) return false;
  return true;
}

std::vector<Chaine> ListeChamps(const Chaine& ATexte) {
  std::vector<Chaine> champs;
  size_t debut = 0;
  while (debut <= ATexte.size()) {
    const size_t virgule = ATexte.find(u',', debut);
    const Chaine champ = Trim(ATexte.substr(debut, virgule == Chaine::npos ? Chaine::npos : virgule - debut));
    if (!champ.empty()) champs.push_back(champ);
    if (virgule == Chaine::npos) break;
    debut = virgule + 1;
  }
  return champs;
}

IPtr<IErreur> CompteCle(const Chaine& AMessage) { return IPtr<IErreur>(new TErreur(AMessage)); }

// What one declaration line says.
struct TParametresCle {
  int32_t Ligne = 0;
  Chaine NomAcces;
  const TAccesCleSansEspaces* Acces = nullptr;
  std::vector<Chaine> Champs;
  std::vector<bool> Suffixes;  // per field: whether the suffix is appended to it
  TypeRognage Rognage = TypeRognage::Blancs;
  uint32_t Borne = 0;
  std::optional<Chaine> Existe;
  Chaine Espaces;
  Chaine Correction;
  Chaine Suppression;
  Chaine Refus;
};

TParametresCle LireParametres(const TDeclarationVerification& ADeclaration) {
  TParametresCle parametres;
  parametres.Ligne = ADeclaration.Ligne;
  static const std::set<Chaine> connus{u"acces",  u"champs",  u"suffixe",    u"rognage",     u"borne",
                                       u"existe", u"espaces", u"correction", u"suppression", u"refus"};
  for (const auto& [cle, valeur] : ADeclaration.Parametres)
    if (connus.count(cle) == 0)
      RefuserDeclaration(ADeclaration.Ligne, Format(LoadResString(rsVerifCleParametreInconnu), {cle}));
  const auto exiger = [&](const Chaine& ACle) -> const Chaine& {
    const auto trouve = ADeclaration.Parametres.find(ACle);
    if (trouve == ADeclaration.Parametres.end())
      RefuserDeclaration(ADeclaration.Ligne, Format(LoadResString(rsVerifCleParametreManquant), {ACle}));
    return trouve->second;
  };
  const auto invalide = [&](const Chaine& ACle, const Chaine& AValeur) {
    RefuserDeclaration(ADeclaration.Ligne, Format(LoadResString(rsVerifCleValeurInvalide), {AValeur, ACle}));
  };
  const auto texte = [&](const Chaine& ACle) {
    const Chaine& valeur = exiger(ACle);
    if (!TexteAvecUnNumero(valeur)) invalide(ACle, valeur);
    return valeur;
  };

  parametres.NomAcces = exiger(u"acces");
  parametres.Acces = TFormeCleSansEspaces::Acces(parametres.NomAcces);
  if (parametres.Acces == nullptr)
    RefuserDeclaration(ADeclaration.Ligne, Format(LoadResString(rsVerifCleAccesInconnu), {parametres.NomAcces}));

  parametres.Champs = ListeChamps(exiger(u"champs"));
  if (parametres.Champs.empty()) invalide(u"champs", ADeclaration.Parametres.at(u"champs"));
  parametres.Suffixes.assign(parametres.Champs.size(), true);
  if (const auto suffixe = ADeclaration.Parametres.find(u"suffixe"); suffixe != ADeclaration.Parametres.end()) {
    parametres.Suffixes.assign(parametres.Champs.size(), false);
    const std::vector<Chaine> suffixes = ListeChamps(suffixe->second);
    if (suffixes.empty()) invalide(u"suffixe", suffixe->second);
    for (const Chaine& champ : suffixes) {
      bool trouve = false;
      for (size_t i = 0; i < parametres.Champs.size(); ++i)
        if (parametres.Champs[i] == champ) parametres.Suffixes[i] = trouve = true;
      if (!trouve) invalide(u"suffixe", suffixe->second);
    }
  }

  const Chaine& rognage = exiger(u"rognage");
  if (rognage == u"blancs")
    parametres.Rognage = TypeRognage::Blancs;
  else if (rognage == u"codes-sous-33")
    parametres.Rognage = TypeRognage::CodesSous33;
  else
    invalide(u"rognage", rognage);

  const Chaine& borne = exiger(u"borne");
  uint32_t valeur = 0;
  for (const char16_t c : borne) {
    if (c < u'0' || c > u'9' || valeur > 100000) invalide(u"borne", borne);
    valeur = valeur * 10 + static_cast<uint32_t>(c - u'0');
  }
  if (borne.empty() || valeur < 1 || valeur > 100000) invalide(u"borne", borne);
  parametres.Borne = valeur;

  if (ADeclaration.Parametres.count(u"existe") != 0) parametres.Existe = texte(u"existe");
  parametres.Espaces = texte(u"espaces");
  parametres.Correction = texte(u"correction");
  parametres.Suppression = exiger(u"suppression");
  parametres.Refus = exiger(u"refus");
  if (parametres.Suppression.find(u'%') != Chaine::npos) invalide(u"suppression", parametres.Suppression);
  if (parametres.Refus.find(u'%') != Chaine::npos) invalide(u"refus", parametres.Refus);
  return parametres;
}

}  // namespace

// The check the shape makes; its class is its own, its name in the report
// is the declared one (the texts are the table's).
class TVerificationCleSansEspaces : public TVerificationArticleTrv {
  MK_CLASSE(TVerificationCleSansEspaces);

 public:
  explicit TVerificationCleSansEspaces(TParametresCle AParametres) : FParametres(std::move(AParametres)) {}

  void Init(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj) override;
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

 private:
  std::vector<Chaine> LireCle(uint32_t ANumero);
  std::vector<Chaine> Rognee(const std::vector<Chaine>& ACle) const;
  // Whether a row holds the key (the access decides whether the article
  // itself counts).
  bool CleTenue(uint32_t ANumero, const std::vector<Chaine>& ACle);

  TParametresCle FParametres;
  // The record's fields when the shape reads them itself.
  std::vector<const TInfoChamp*> FInfosChamps;
  // Set by the first correction of the article: its write was refused.
  bool FEcritureRefusee = false;
};

MK_DEFINIR_CLASSE(TVerificationCleSansEspaces, TVerificationArticleTrv, nullptr)

void TVerificationCleSansEspaces::Init(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj) {
  TVerificationArticleTrv::Init(ABaseXi, AXiObj);
  FInfosChamps.clear();
  if (FParametres.Acces->Lire || AXiObj == nullptr) return;
  for (const Chaine& nom : FParametres.Champs) {
    const TInfoChamp* champ = TInfosChamps::GetInfoChamp(AXiObj->GetInfosChamps(), nom);
    if (champ == nullptr || champ->TypeInfo() != &TypeInfo_String)
      RefuserDeclaration(FParametres.Ligne, Format(LoadResString(rsVerifCleChampInvalide), {nom, AXiObj->ClassName()}));
    FInfosChamps.push_back(champ);
  }
}

std::vector<Chaine> TVerificationCleSansEspaces::LireCle(uint32_t ANumero) {
  if (FParametres.Acces->Lire) {
    std::vector<Chaine> cle = FParametres.Acces->Lire(*this, ANumero);
    cle.resize(FParametres.Champs.size());
    return cle;
  }
  std::vector<Chaine> cle;
  void* tampon = FXiObj->AllouerBufferTmp(true);
  try {
    if (FXiObj->CopierArticle(ANumero, tampon))
      for (const TInfoChamp* champ : FInfosChamps)
        cle.push_back(*reinterpret_cast<const Chaine*>(static_cast<const char*>(tampon) + champ->Offset()));
  } catch (...) {
    FXiObj->LibererBufferTmp(tampon, true);
    throw;
  }
  FXiObj->LibererBufferTmp(tampon, true);
  cle.resize(FParametres.Champs.size());
  return cle;
}

std::vector<Chaine> TVerificationCleSansEspaces::Rognee(const std::vector<Chaine>& ACle) const {
  std::vector<Chaine> rognee;
  for (const Chaine& valeur : ACle) rognee.push_back(RognerCle(valeur, FParametres.Rognage));
  return rognee;
}

bool TVerificationCleSansEspaces::CleTenue(uint32_t ANumero, const std::vector<Chaine>& ACle) {
  return FParametres.Acces->Chercher(*this, ANumero, ACle) != 0;
}

void TVerificationCleSansEspaces::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const std::vector<Chaine> cle = LireCle(ANumeroArticle);
  const std::vector<Chaine> rognee = Rognee(cle);
  if (cle == rognee) return;
  const bool existe = FParametres.Existe.has_value() && CleTenue(ANumeroArticle, rognee);
  AErreur = CompteCle(TexteAvecNumero(existe ? *FParametres.Existe : FParametres.Espaces, ANumeroArticle));
}

void TVerificationCleSansEspaces::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                           IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TOptionsVerificationArticle* options = OptionsArticle(AOptions);
  if (options == nullptr || options->NombreCorrections != 1) {
    AOptions->SetArret(true);
    if (FEcritureRefusee) {
      // The table refused the new key: the row keeps its key and everything
      // that hangs on it; the account says what is left to do.
      AErreur = CompteCle(Format(LoadResString(rsVerifCleNonCorrigee), {ANumeroArticle, FXiObj->ClassName()}));
      return;
    }
    const bool supprime = AppelReussi([&] { FParametres.Acces->Supprimer(*this, ANumeroArticle); });
    AErreur = CompteCle(Format((supprime ? FParametres.Suppression : FParametres.Refus) + cNumero, {ANumeroArticle}));
    return;
  }
  FEcritureRefusee = false;
  const std::vector<Chaine> anciennes = LireCle(ANumeroArticle);
  const std::vector<Chaine> rognee = Rognee(anciennes);
  const auto avecSuffixe = [&](uint32_t AIndice) {
    std::vector<Chaine> candidate = rognee;
    if (AIndice == 0) return candidate;
    const Chaine suffixe = Format(u"_%d", {AIndice});
    for (size_t i = 0; i < candidate.size(); ++i)
      if (FParametres.Suffixes[i]) candidate[i] += suffixe;
    return candidate;
  };
  std::vector<Chaine> nouvelles = avecSuffixe(0);
  // "", "_1" ... "_<borne - 1>" are looked up; the last suffix is used untried.
  for (uint32_t i = 1; i <= FParametres.Borne && CleTenue(ANumeroArticle, nouvelles); ++i) nouvelles = avecSuffixe(i);
  FEcritureRefusee = !AppelReussi([&] { FParametres.Acces->Ecrire(*this, ANumeroArticle, anciennes, nouvelles); });
  AErreur = CompteCle(TexteAvecNumero(FParametres.Correction, ANumeroArticle));
  if (options != nullptr) options->ContinuerArticle = true;
}

const Chaine& TFormeCleSansEspaces::NomForme() {
  static const Chaine nom = u"CleSansEspaces";
  return nom;
}

void TFormeCleSansEspaces::DeclarerAcces(const Chaine& ANom, TAccesCleSansEspaces AAcces) {
  if (!AAcces.Chercher || !AAcces.Ecrire || !AAcces.Supprimer)
    throw EArgumentException(Format(LoadResString(rsVerifCleAccesIncomplet), {ANom}));
  RegistreAcces()[ANom] = std::move(AAcces);
}

const TAccesCleSansEspaces* TFormeCleSansEspaces::Acces(const Chaine& ANom) {
  const auto trouve = RegistreAcces().find(ANom);
  return trouve != RegistreAcces().end() ? &trouve->second : nullptr;
}

void TFormeCleSansEspaces::Enregistrer() {
  TRegistreVerification::DeclarerForme(NomForme(), [](const TDeclarationVerification& ADeclaration) {
    return static_cast<TVerificationUnitaire*>(new TVerificationCleSansEspaces(LireParametres(ADeclaration)));
  });
}
