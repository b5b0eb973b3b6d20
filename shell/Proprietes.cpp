#include "shell/Proprietes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TValeurProp, TObject, nullptr)
MK_DEFINIR_CLASSE(TProprietes, TObject, nullptr)
MK_DEFINIR_CLASSE(EExceptionPropriete, Exception, nullptr)
MK_DEFINIR_CLASSE(EExceptionProprieteTypeMismatch, EExceptionPropriete, nullptr)
MK_DEFINIR_CLASSE(EExceptionProprieteInexistante, EExceptionPropriete, nullptr)
MK_DEFINIR_CLASSE(EExceptionProprietePathInvalide, EExceptionPropriete, nullptr)
MK_DEFINIR_CLASSE(EExceptionSauvegardeur, EExceptionPropriete, nullptr)
MK_DEFINIR_CLASSE(EExceptionSauvegardeurXML, EExceptionSauvegardeur, nullptr)

namespace {

// The runtime's default tolerance for comparing extended values: relative,
// scaled on the smaller magnitude, with a floor for values near zero.
bool ExtendedEgaux(Extended A, Extended B) {
  const Extended tolerance = std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-15L, 1e-15L);
  return A == B || std::fabs(A - B) <= tolerance;
}

// The name of this level and the rest of the path ("" when none).
void Decouper(const Chaine& APath, Chaine& ANom, Chaine& AReste) {
  if (!APath.empty() && APath[0] == u'.')
    throw EExceptionProprietePathInvalide(Format(LoadResString(rsSeparateurMalPlace), {Chaine(u"."), APath}));
  const size_t p = APath.find(u'.');
  if (p == Chaine::npos) {
    ANom = APath;
    AReste.clear();
  } else {
    ANom = APath.substr(0, p);
    AReste = APath.substr(p + 1);
  }
}

[[noreturn]] void LeverDoublon() { throw EListError(LoadResString(rsListeChainesSansDoublons)); }

Chaine NomElement(int32_t AIndice) { return u"_" + IntToStr(AIndice); }

// The entries of an array sub-tree in the order of their positions.
std::vector<const TypeValeurProp*> ElementsTableau(const TProprietes& ATableau) {
  std::vector<std::pair<int64_t, const TypeValeurProp*>> elements;
  for (int32_t i = 0; i < ATableau.NbProprietes(); ++i) {
    Chaine nom;
    TypeValeurProp valeur;
    ATableau.GetPropNumero(i, nom, valeur);
    int64_t position = 0;
    if (nom.size() < 2 || nom[0] != u'_' || !TryStrToInt64(ChaineVue(nom).substr(1), position)) continue;
    elements.emplace_back(position, &ATableau.GetAvecException(nom));
  }
  std::stable_sort(elements.begin(), elements.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
  std::vector<const TypeValeurProp*> resultat;
  for (const auto& e : elements) resultat.push_back(e.second);
  return resultat;
}

}  // namespace

void LeverTypeMismatch(TypeTypeProp AAttendu, TypeTypeProp ATrouve) {
  throw EExceptionProprieteTypeMismatch(
      Format(LoadResString(rsTypeMismatchPropriete), {static_cast<int>(AAttendu), static_cast<int>(ATrouve)}));
}

// ------------------------------------------------------------ TypeValeurProp

TypeValeurProp TypeValeurProp::DateHeure(TDateTime AValeur) {
  TypeValeurProp v;
  v.TypeProp = tvTDateTime;
  v.VTDateTime = AValeur;
  return v;
}

TypeValeurProp TypeValeurProp::Blob(const uint8_t* ABuffer, int32_t ATaille) {
  TypeValeurProp v;
  v.TypeProp = tvBlob;
  v.VBuffer = ABuffer;
  v.VTaille = ATaille;
  return v;
}

#define MK_EXIGER(KIND) \
  if (TypeProp != KIND) LeverTypeMismatch(KIND, TypeProp)

int32_t TypeValeurProp::AsInteger() const {
  MK_EXIGER(tvInteger);
  return VInteger;
}
uint32_t TypeValeurProp::AsCardinal() const {
  MK_EXIGER(tvCardinal);
  return VCardinal;
}
int64_t TypeValeurProp::AsInt64() const {
  MK_EXIGER(tvInt64);
  return VInt64;
}
Extended TypeValeurProp::AsExtended() const {
  MK_EXIGER(tvExtended);
  return VExtended;
}
TDateTime TypeValeurProp::AsDateTime() const {
  MK_EXIGER(tvTDateTime);
  return VTDateTime;
}
Chaine TypeValeurProp::AsString() const {
  MK_EXIGER(tvString);
  return DepuisUtf8(VString);
}
bool TypeValeurProp::AsBoolean() const {
  MK_EXIGER(tvBoolean);
  return VBoolean;
}
TypeByteSet TypeValeurProp::AsSet() const {
  MK_EXIGER(tvSet);
  return VSet;
}
TProprietes* TypeValeurProp::AsProprietes() const {
  MK_EXIGER(tvProprietes);
  return VProprietes;
}
std::vector<uint8_t> TypeValeurProp::AsBlob() const {
  MK_EXIGER(tvBlob);
  return std::vector<uint8_t>(VBuffer, VBuffer + VTaille);
}

#undef MK_EXIGER

bool ValeursEgales(const TypeValeurProp& A, const TypeValeurProp& B) {
  if (A.TypeProp != B.TypeProp) return false;
  switch (A.TypeProp) {
    case tvInteger:
      return A.VInteger == B.VInteger;
    case tvCardinal:
      return A.VCardinal == B.VCardinal;
    case tvInt64:
      return A.VInt64 == B.VInt64;
    case tvExtended:
      return ExtendedEgaux(A.VExtended, B.VExtended);
    case tvString:
      return A.VString == B.VString;
    case tvBoolean:
      return A.VBoolean == B.VBoolean;
    case tvProprietes:
      return A.VProprietes == B.VProprietes;
    case tvSet:
      return A.VSet == B.VSet;
    case tvBlob:
      return A.VTaille == B.VTaille && (A.VTaille == 0 || std::memcmp(A.VBuffer, B.VBuffer, A.VTaille) == 0);
    case tvTDateTime:
      return A.VTDateTime == B.VTDateTime;
  }
  return false;
}

// --------------------------------------------------------------- TValeurProp

TValeurProp::TValeurProp(const TypeValeurProp& AValeur) : FValeur(AValeur) {
  FValeur.SeraFinalise = false;
  if (AValeur.TypeProp == tvProprietes) {
    FValeur.VProprietes = AValeur.VProprietes != nullptr ? AValeur.VProprietes->CreerCopie() : new TProprietes;
    FValeur.SeraFinalise = true;
  } else if (AValeur.TypeProp == tvBlob) {
    AdopterBlob(std::vector<uint8_t>(AValeur.VBuffer, AValeur.VBuffer + std::max(AValeur.VTaille, 0)));
  }
}

TValeurProp::~TValeurProp() {
  if (FValeur.TypeProp == tvProprietes && FValeur.SeraFinalise) delete FValeur.VProprietes;
}

void TValeurProp::AdopterBlob(std::vector<uint8_t> AOctets) {
  FBlob = std::move(AOctets);
  FValeur.TypeProp = tvBlob;
  FValeur.VBuffer = FBlob.data();
  FValeur.VTaille = static_cast<int32_t>(FBlob.size());
  FValeur.SeraFinalise = true;
}

TValeurProp* TValeurProp::CreateIntegers(const std::vector<int32_t>& AValeurs) {
  auto arbre = std::make_unique<TProprietes>();
  for (size_t i = 0; i < AValeurs.size(); ++i) arbre->Ajouter(NomElement(static_cast<int32_t>(i)), AValeurs[i]);
  return CreateSousArbre(arbre.release());
}

TValeurProp* TValeurProp::CreateStrings(const std::vector<Chaine>& AValeurs) {
  auto arbre = std::make_unique<TProprietes>();
  for (size_t i = 0; i < AValeurs.size(); ++i) arbre->Ajouter(NomElement(static_cast<int32_t>(i)), AValeurs[i]);
  return CreateSousArbre(arbre.release());
}

TValeurProp* TValeurProp::CreateSet(int32_t ATaille, const void* ASet) {
  TypeByteSet ensemble;
  // No byte (an empty <Set/> of an option file gives no buffer at all): the
  // empty set, without handing a null source to the copy.
  const size_t taille = ASet != nullptr ? static_cast<size_t>(std::clamp(ATaille, 0, 32)) : 0;
  if (taille > 0) std::memcpy(reinterpret_cast<uint8_t*>(&ensemble), ASet, taille);
  return new TValeurProp(TypeValeurProp(ensemble));
}

TValeurProp* TValeurProp::CreateBlob(const void* ABuffer, int32_t ATaille) {
  auto* resultat = new TValeurProp;
  const auto* debut = static_cast<const uint8_t*>(ABuffer);
  resultat->AdopterBlob(std::vector<uint8_t>(debut, debut + std::max(ATaille, 0)));
  return resultat;
}

TValeurProp* TValeurProp::CreateBlobVide() { return CreateBlob(nullptr, 0); }

TValeurProp* TValeurProp::CreateBlobFromStream(TStream& AStream) {
  const int64_t reste = std::max<int64_t>(AStream.GetSize() - AStream.GetPosition(), 0);
  std::vector<uint8_t> octets(static_cast<size_t>(reste));
  if (reste > 0) AStream.ReadBuffer(octets.data(), static_cast<int32_t>(reste));
  auto* resultat = new TValeurProp;
  resultat->AdopterBlob(std::move(octets));
  return resultat;
}

TValeurProp* TValeurProp::CreateSousArbre(TProprietes* AProprietes) {
  auto* resultat = new TValeurProp;
  resultat->FValeur.TypeProp = tvProprietes;
  resultat->FValeur.VProprietes = AProprietes;
  resultat->FValeur.SeraFinalise = true;
  return resultat;
}

TProprietes* TValeurProp::DetacherProprietes() {
  TProprietes* resultat = FValeur.VProprietes;
  FValeur.VProprietes = nullptr;
  FValeur.SeraFinalise = false;
  return resultat;
}

// --------------------------------------------------------------- TProprietes

TProprietes::~TProprietes() { Vider(); }

void TProprietes::Vider() { FProps.clear(); }

int32_t TProprietes::Chercher(const Chaine& ANom) const {
  int32_t bas = 0;
  int32_t haut = static_cast<int32_t>(FProps.size()) - 1;
  while (bas <= haut) {
    const int32_t milieu = (bas + haut) / 2;
    const int c = AnsiCompareText(FProps[milieu].first, ANom);
    if (c == 0) return milieu;
    if (c < 0)
      bas = milieu + 1;
    else
      haut = milieu - 1;
  }
  return -(bas + 1);
}

void TProprietes::SetValeur(const Chaine& APath, TValeurProp* AValeur, bool ARemplacer) {
  std::unique_ptr<TValeurProp> valeur(AValeur);
  Chaine nom, reste;
  Decouper(APath, nom, reste);
  int32_t position = Chercher(nom);
  if (!reste.empty()) {
    TProprietes* sousArbre = nullptr;
    if (position >= 0) {
      const TypeValeurProp& v = FProps[position].second->Valeur();
      if (v.TypeProp != tvProprietes)
        throw EExceptionProprietePathInvalide(Format(LoadResString(rsPathInvalideEcriture),
                                                     {static_cast<int>(v.TypeProp), static_cast<int>(tvProprietes)}));
      sousArbre = v.VProprietes;
    } else {
      sousArbre = new TProprietes;
      FProps.emplace(FProps.begin() + (-position - 1), nom,
                     std::unique_ptr<TValeurProp>(TValeurProp::CreateSousArbre(sousArbre)));
    }
    sousArbre->SetValeur(reste, valeur.release(), ARemplacer);
    return;
  }
  if (position >= 0) {
    if (!ARemplacer) LeverDoublon();
    if (FProps[position].second.get() != valeur.get()) FProps[position].second = std::move(valeur);
    return;
  }
  FProps.emplace(FProps.begin() + (-position - 1), nom, std::move(valeur));
}

void TProprietes::Ajouter(const Chaine& APath, const TypeValeurProp& AValeur) {
  SetValeur(APath, new TValeurProp(AValeur), false);
}
void TProprietes::AjouterIntegers(const Chaine& APath, const std::vector<int32_t>& AValeurs) {
  SetValeur(APath, TValeurProp::CreateIntegers(AValeurs), false);
}
void TProprietes::AjouterStrings(const Chaine& APath, const std::vector<Chaine>& AValeurs) {
  SetValeur(APath, TValeurProp::CreateStrings(AValeurs), false);
}
void TProprietes::AjouterSet(const Chaine& APath, const void* ASet, int32_t ATaille) {
  SetValeur(APath, TValeurProp::CreateSet(ATaille, ASet), false);
}
void TProprietes::AjouterBlob(const Chaine& APath, const void* ABuffer, int32_t ATaille) {
  SetValeur(APath, TValeurProp::CreateBlob(ABuffer, ATaille), false);
}
void TProprietes::AjouterBlob(const Chaine& APath, TStream& AStream) {
  SetValeur(APath, TValeurProp::CreateBlobFromStream(AStream), false);
}
void TProprietes::Affecter(const Chaine& APath, const TypeValeurProp& AValeur) {
  SetValeur(APath, new TValeurProp(AValeur), true);
}
void TProprietes::AffecterIntegers(const Chaine& APath, const std::vector<int32_t>& AValeurs) {
  SetValeur(APath, TValeurProp::CreateIntegers(AValeurs), true);
}
void TProprietes::AffecterStrings(const Chaine& APath, const std::vector<Chaine>& AValeurs) {
  SetValeur(APath, TValeurProp::CreateStrings(AValeurs), true);
}
void TProprietes::AffecterSet(const Chaine& APath, const void* ASet, int32_t ATaille) {
  SetValeur(APath, TValeurProp::CreateSet(ATaille, ASet), true);
}
void TProprietes::AffecterBlob(const Chaine& APath, const void* ABuffer, int32_t ATaille) {
  SetValeur(APath, TValeurProp::CreateBlob(ABuffer, ATaille), true);
}
void TProprietes::AffecterBlob(const Chaine& APath, TStream& AStream) {
  SetValeur(APath, TValeurProp::CreateBlobFromStream(AStream), true);
}

const TypeValeurProp* TProprietes::Trouver(const Chaine& APath, bool ALever) const {
  Chaine nom, reste;
  Decouper(APath, nom, reste);
  const int32_t position = Chercher(nom);
  if (position < 0) return nullptr;
  const TypeValeurProp& valeur = FProps[position].second->Valeur();
  if (reste.empty()) return &valeur;
  if (valeur.TypeProp != tvProprietes || valeur.VProprietes == nullptr) {
    if (!ALever) return nullptr;
    throw EExceptionProprietePathInvalide(Format(LoadResString(rsPathInvalideLecture),
                                                 {static_cast<int>(valeur.TypeProp), static_cast<int>(tvProprietes)}));
  }
  return valeur.VProprietes->Trouver(reste, ALever);
}

int32_t TProprietes::Get(const Chaine& APath, int32_t ADefaut) const {
  const TypeValeurProp* v = Trouver(APath, true);
  return v != nullptr ? v->AsInteger() : ADefaut;
}
uint32_t TProprietes::Get(const Chaine& APath, uint32_t ADefaut) const {
  const TypeValeurProp* v = Trouver(APath, true);
  return v != nullptr ? v->AsCardinal() : ADefaut;
}
int64_t TProprietes::Get(const Chaine& APath, int64_t ADefaut) const {
  const TypeValeurProp* v = Trouver(APath, true);
  return v != nullptr ? v->AsInt64() : ADefaut;
}
Extended TProprietes::Get(const Chaine& APath, Extended ADefaut) const {
  const TypeValeurProp* v = Trouver(APath, true);
  return v != nullptr ? v->AsExtended() : ADefaut;
}
TDateTime TProprietes::GetDateTime(const Chaine& APath, TDateTime ADefaut) const {
  const TypeValeurProp* v = Trouver(APath, true);
  return v != nullptr ? v->AsDateTime() : ADefaut;
}
Chaine TProprietes::Get(const Chaine& APath, const Chaine& ADefaut) const {
  const TypeValeurProp* v = Trouver(APath, true);
  return v != nullptr ? v->AsString() : ADefaut;
}
bool TProprietes::Get(const Chaine& APath, bool ADefaut) const {
  const TypeValeurProp* v = Trouver(APath, true);
  return v != nullptr ? v->AsBoolean() : ADefaut;
}
TProprietes* TProprietes::Get(const Chaine& APath, TProprietes* ADefaut) const {
  const TypeValeurProp* v = Trouver(APath, true);
  return v != nullptr ? v->AsProprietes() : ADefaut;
}

std::vector<int32_t> TProprietes::GetIntegers(const Chaine& APath, const std::vector<int32_t>& ADefaut) const {
  const TypeValeurProp* v = Trouver(APath, true);
  if (v == nullptr) return ADefaut;
  std::vector<int32_t> resultat;
  for (const TypeValeurProp* e : ElementsTableau(*v->AsProprietes())) resultat.push_back(e->AsInteger());
  return resultat;
}

std::vector<Chaine> TProprietes::GetStrings(const Chaine& APath, const std::vector<Chaine>& ADefaut) const {
  const TypeValeurProp* v = Trouver(APath, true);
  if (v == nullptr) return ADefaut;
  std::vector<Chaine> resultat;
  for (const TypeValeurProp* e : ElementsTableau(*v->AsProprietes())) resultat.push_back(e->AsString());
  return resultat;
}

bool TProprietes::GetSet(const Chaine& APath, void* ASet, int32_t ATaille) const {
  const TypeValeurProp* v = Trouver(APath, true);
  if (v == nullptr) return false;
  const TypeByteSet ensemble = v->AsSet();
  std::memcpy(ASet, &ensemble, static_cast<size_t>(std::clamp(ATaille, 0, 32)));
  return true;
}

std::vector<uint8_t> TProprietes::GetBlob(const Chaine& APath) const {
  const TypeValeurProp* v = Trouver(APath, true);
  return v != nullptr ? v->AsBlob() : std::vector<uint8_t>();
}

void TProprietes::BlobToStream(const Chaine& APath, TStream& AStream) const {
  const std::vector<uint8_t> octets = GetBlob(APath);
  if (!octets.empty()) AStream.WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  AStream.SetPosition(0);
}

const TypeValeurProp& TProprietes::GetAvecException(const Chaine& APath) const {
  const TypeValeurProp* v = Trouver(APath, true);
  if (v == nullptr) throw EExceptionProprieteInexistante(Format(LoadResString(rsProprieteNonTrouvee), {APath}));
  return *v;
}

bool TProprietes::ProprieteExiste(const Chaine& APath) const { return Trouver(APath, false) != nullptr; }

bool TProprietes::Supprimer(const Chaine& APath, bool ASupprimerVides) {
  Chaine nom, reste;
  Decouper(APath, nom, reste);
  const int32_t position = Chercher(nom);
  if (position < 0) return false;
  if (reste.empty()) {
    FProps.erase(FProps.begin() + position);
    return true;
  }
  const TypeValeurProp& valeur = FProps[position].second->Valeur();
  if (valeur.TypeProp != tvProprietes || valeur.VProprietes == nullptr) return false;
  if (!valeur.VProprietes->Supprimer(reste, ASupprimerVides)) return false;
  if (ASupprimerVides && valeur.VProprietes->NbProprietes() == 0) FProps.erase(FProps.begin() + position);
  return true;
}

TProprietes* TProprietes::DetacherSousPropriete(const Chaine& APath) {
  Chaine nom, reste;
  Decouper(APath, nom, reste);
  const int32_t position = Chercher(nom);
  if (position < 0) return nullptr;
  const TypeValeurProp& valeur = FProps[position].second->Valeur();
  if (valeur.TypeProp != tvProprietes || valeur.VProprietes == nullptr)
    throw EExceptionProprietePathInvalide(Format(LoadResString(rsPathInvalideLecture),
                                                 {static_cast<int>(valeur.TypeProp), static_cast<int>(tvProprietes)}));
  if (!reste.empty()) return valeur.VProprietes->DetacherSousPropriete(reste);
  TProprietes* resultat = FProps[position].second->DetacherProprietes();
  FProps.erase(FProps.begin() + position);
  return resultat;
}

void TProprietes::GetPropNumero(int32_t ANumero, Chaine& ANom, TypeValeurProp& AValeur) const {
  if (ANumero < 0 || ANumero >= NbProprietes())
    throw EExceptionProprieteInexistante(Format(LoadResString(rsIndexProprieteHorsLimites), {ANumero}));
  ANom = FProps[ANumero].first;
  AValeur = FProps[ANumero].second->Valeur();
}

TProprietes* TProprietes::CreerCopie() const {
  auto copie = std::make_unique<TProprietes>();
  for (const TEntree& e : FProps)
    copie->FProps.emplace_back(e.first, std::make_unique<TValeurProp>(e.second->Valeur()));
  return copie.release();
}

void TProprietes::Update(TProprietes& ASource, bool APurger) {
  std::vector<Chaine> chemins;
  for (auto e = GetEnumerator(); e.MoveNext();) chemins.push_back(e.GetCurrent().PathProp);
  for (const Chaine& chemin : chemins) {
    if (!ASource.ProprieteExiste(chemin)) continue;
    Affecter(chemin, ASource.GetAvecException(chemin));
    if (APurger) ASource.Supprimer(chemin, true);
  }
}

void TProprietes::Lier(const Chaine& APath, int32_t& AVariable, TypeSensLiaison ASens) {
  if (ASens == sEcrire)
    Ajouter(APath, AVariable);
  else if (const TypeValeurProp* v = Trouver(APath, true))
    AVariable = v->AsInteger();
}
void TProprietes::Lier(const Chaine& APath, uint32_t& AVariable, TypeSensLiaison ASens) {
  if (ASens == sEcrire)
    Ajouter(APath, AVariable);
  else if (const TypeValeurProp* v = Trouver(APath, true))
    AVariable = v->AsCardinal();
}
void TProprietes::Lier(const Chaine& APath, int64_t& AVariable, TypeSensLiaison ASens) {
  if (ASens == sEcrire)
    Ajouter(APath, AVariable);
  else if (const TypeValeurProp* v = Trouver(APath, true))
    AVariable = v->AsInt64();
}
void TProprietes::Lier(const Chaine& APath, Extended& AVariable, TypeSensLiaison ASens) {
  if (ASens == sEcrire)
    Ajouter(APath, AVariable);
  else if (const TypeValeurProp* v = Trouver(APath, true))
    AVariable = v->AsExtended();
}
void TProprietes::LierDateTime(const Chaine& APath, TDateTime& AVariable, TypeSensLiaison ASens) {
  if (ASens == sEcrire)
    Ajouter(APath, TypeValeurProp::DateHeure(AVariable));
  else if (const TypeValeurProp* v = Trouver(APath, true))
    AVariable = v->AsDateTime();
}
void TProprietes::Lier(const Chaine& APath, Chaine& AVariable, TypeSensLiaison ASens) {
  if (ASens == sEcrire)
    Ajouter(APath, AVariable);
  else if (const TypeValeurProp* v = Trouver(APath, true))
    AVariable = v->AsString();
}
void TProprietes::Lier(const Chaine& APath, bool& AVariable, TypeSensLiaison ASens) {
  if (ASens == sEcrire)
    Ajouter(APath, AVariable);
  else if (const TypeValeurProp* v = Trouver(APath, true))
    AVariable = v->AsBoolean();
}
void TProprietes::Lier(const Chaine& APath, Boolean& AVariable, TypeSensLiaison ASens) {
  if (ASens == sEcrire)
    Ajouter(APath, static_cast<bool>(AVariable));
  else if (const TypeValeurProp* v = Trouver(APath, true))
    AVariable = v->AsBoolean();
}
void TProprietes::Lier(const Chaine& APath, std::vector<int32_t>& AVariable, TypeSensLiaison ASens) {
  if (ASens == sEcrire)
    AjouterIntegers(APath, AVariable);
  else if (ProprieteExiste(APath))
    AVariable = GetIntegers(APath, AVariable);
}
void TProprietes::Lier(const Chaine& APath, std::vector<Chaine>& AVariable, TypeSensLiaison ASens) {
  if (ASens == sEcrire)
    AjouterStrings(APath, AVariable);
  else if (ProprieteExiste(APath))
    AVariable = GetStrings(APath, AVariable);
}
void TProprietes::LierEnum(const Chaine& APath, uint8_t& AVariable, TypeSensLiaison ASens) {
  if (ASens == sEcrire)
    Ajouter(APath, static_cast<int32_t>(AVariable));
  else if (const TypeValeurProp* v = Trouver(APath, true))
    AVariable = static_cast<uint8_t>(v->AsInteger());
}
void TProprietes::LierSet(const Chaine& APath, void* ASet, int32_t ATaille, TypeSensLiaison ASens) {
  if (ASens == sEcrire)
    AjouterSet(APath, ASet, ATaille);
  else
    GetSet(APath, ASet, ATaille);
}
void TProprietes::LierBlob(const Chaine& APath, TStream& AStream, TypeSensLiaison ASens) {
  if (ASens == sEcrire)
    AffecterBlob(APath, AStream);
  else if (ProprieteExiste(APath))
    BlobToStream(APath, AStream);
}

// ---------------------------------------------------- TEnumerateurProprietes

TProprietes::TEnumerateurProprietes::TEnumerateurProprietes(const TProprietes* AProps, const Chaine& APrefixe)
    : Props(AProps), Prefixe(APrefixe) {}

bool TProprietes::TEnumerateurProprietes::MoveNext() {
  for (;;) {
    if (Fils) {
      if (Fils->MoveNext()) return true;
      Fils.reset();
    }
    ++Indice;
    if (Indice >= Props->NbProprietes()) return false;
    const TEntree& entree = Props->FProps[Indice];
    const TypeValeurProp& valeur = entree.second->Valeur();
    if (valeur.TypeProp != tvProprietes) return true;
    if (valeur.VProprietes != nullptr)
      Fils = std::make_unique<TEnumerateurProprietes>(valeur.VProprietes,
                                                      Prefixe.empty() ? entree.first : Prefixe + u"." + entree.first);
  }
}

TypeCoupleEnumere TProprietes::TEnumerateurProprietes::GetCurrent() const {
  if (Fils) return Fils->GetCurrent();
  const TEntree& entree = Props->FProps[Indice];
  return TypeCoupleEnumere{Prefixe.empty() ? entree.first : Prefixe + u"." + entree.first, entree.second->Valeur()};
}
