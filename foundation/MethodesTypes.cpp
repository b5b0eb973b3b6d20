#include "foundation/MethodesTypes.h"

#include <cmath>

#include "foundation/OutilDuree.h"
#include "foundation/OutilsSerialisation.h"
#include "foundation/Trace.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"

namespace {

TypeResultatComparaison SigneResultat(int64_t AValeur) { return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0); }

template <class T>
TypeResultatComparaison ComparerEntiers(const T& A, const T& B) {
  return A < B ? -1 : (A > B ? 1 : 0);
}

TypeResultatComparaison SelonMode(TypeResultatComparaison AResultat, int32_t AMode) {
  return AMode == 1 ? static_cast<TypeResultatComparaison>(-AResultat) : AResultat;
}

// Equal when the two values differ by at most max(ATolerance, ATolerance x
// the smaller magnitude); otherwise by value.
TypeResultatComparaison ComparerFlottants(double A, double B, double ATolerance) {
  const double ecart = std::fabs(A - B);
  const double tolerance = std::fmax(ATolerance, ATolerance * std::fmin(std::fabs(A), std::fabs(B)));
  if (ecart <= tolerance) return 0;
  return A < B ? -1 : 1;
}

IPtr<IMetaInfo> MetaInfoType(const TGUID& AGuid, const Chaine& ANom, TOpenArray<Chaine> AAutresNoms = {}) {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfo> metaInfo;
  TSingletonMetaInfo::GetMetaInfo(AGuid, ANom, AAutresNoms, metaInfo);
  return metaInfo;
}

TCustomTraceur* TraceurOuDefaut(TCustomTraceur* ATraceur) {
  return ATraceur != nullptr ? ATraceur : TraceurParDefaut();
}

// A "Donnee" paragraph titled with the type's tag holding the attribute
// "Valeur".
Chaine TracerDonnee(TCustomTraceur* ATraceur, const Chaine& AEtiquette, const Chaine& AValeur) {
  TCustomTraceur* traceur = TraceurOuDefaut(ATraceur);
  Chaine resultat = traceur->TracerDebutParagraphe(u"Donnee", AEtiquette);
  resultat += traceur->TracerAttribut(u"Valeur", AValeur);
  resultat += traceur->TracerFinParagraphe(u"Donnee");
  return resultat;
}

Chaine TexteAdresse(const void* AAdresse) { return u"$" + IntToHex(reinterpret_cast<uintptr_t>(AAdresse), 8); }

// A reference's paragraph: its address, then "NIL", its own trace when it is
// traceable, or ANonTracable.
Chaine TracerReference(TCustomTraceur* ATraceur, const Chaine& AEtiquette, const void* AAdresse, ITracable* ATracable,
                       const Chaine& ANonTracable, bool AComplet) {
  TCustomTraceur* traceur = TraceurOuDefaut(ATraceur);
  Chaine resultat = traceur->TracerDebutParagraphe(u"Donnee", AEtiquette);
  resultat += traceur->TracerAttribut(u"Valeur", TexteAdresse(AAdresse));
  if (AAdresse == nullptr)
    resultat += traceur->TracerChaine(Chaine(u"NIL"));
  else if (ATracable != nullptr)
    resultat += ATracable->Tracer(AComplet, traceur);
  else
    resultat += traceur->TracerChaine(ANonTracable);
  resultat += traceur->TracerFinParagraphe(u"Donnee");
  return resultat;
}

}  // namespace

// ------------------------------------------------------------------ Boolean

IPtr<IMetaInfo> TMethodesBooleen::DeclarerMetaInfo() {
  return MetaInfoType("{D5381AE6-CC50-4DE4-A078-91796D74706F}"_guid, u"BOOLEAN");
}

TypeResultatComparaison TMethodesBooleen::Comparer(const Boolean& AValeur1, const Boolean& AValeur2, int32_t AMode,
                                                   TObject*) {
  return SelonMode(ComparerEntiers(AValeur1.Octet, AValeur2.Octet), AMode);
}

Chaine TMethodesBooleen::Tracer(const Boolean& AValeur, bool, TCustomTraceur* ATraceur) {
  return TracerDonnee(ATraceur, u"BOOLEAN", AValeur ? u"TRUE" : u"FALSE");
}

void TMethodesBooleen::Serialiser(const Boolean& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteBoolean(AValeur);
}

Boolean TMethodesBooleen::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  Boolean valeur;
  ExigerLecture(AFormateur->ReadBoolean(valeur));
  return valeur;
}

// ----------------------------------------------------------------- Cardinal

IPtr<IMetaInfo> TMethodesCardinal::DeclarerMetaInfo() {
  return MetaInfoType("{D4B4E294-DF27-413D-9616-D75D69765B60}"_guid, u"CARDINAL",
                      {u"LONGWORD", u"LONGCARD", u"UINT32"});
}

TypeResultatComparaison TMethodesCardinal::Comparer(const uint32_t& AValeur1, const uint32_t& AValeur2, int32_t AMode,
                                                    TObject*) {
  return SelonMode(ComparerEntiers(AValeur1, AValeur2), AMode);
}

Chaine TMethodesCardinal::Tracer(const uint32_t& AValeur, bool, TCustomTraceur* ATraceur) {
  return TracerDonnee(ATraceur, u"CARDINAL", UIntToStr(AValeur));
}

void TMethodesCardinal::Serialiser(const uint32_t& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteCardinal(AValeur);
}

uint32_t TMethodesCardinal::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  uint32_t valeur = 0;
  ExigerLecture(AFormateur->ReadCardinal(valeur));
  return valeur;
}

// ---------------------------------------------------------------- TDateTime

IPtr<IMetaInfo> TMethodesDateTime::DeclarerMetaInfo() {
  return MetaInfoType("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}"_guid, u"TDateTime");
}

bool TMethodesDateTime::EstValeurNulle(const TDateTime& AValeur) { return std::isnan(AValeur); }

TypeResultatComparaison TMethodesDateTime::Comparer(const TDateTime& AValeur1, const TDateTime& AValeur2,
                                                    int32_t AMode, TObject*) {
  return SelonMode(ComparerFlottants(AValeur1, AValeur2, 1e-12), AMode);
}

Chaine TMethodesDateTime::Tracer(const TDateTime& AValeur, bool, TCustomTraceur* ATraceur) {
  return TracerDonnee(ATraceur, u"TDateTime", DateTimeToStr(AValeur, FormatSettings()));
}

void TMethodesDateTime::Serialiser(const TDateTime& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteDateTime(AValeur);
}

TDateTime TMethodesDateTime::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  TDateTime valeur = 0;
  ExigerLecture(AFormateur->ReadDateTime(valeur));
  return valeur;
}

// -------------------------------------------------------------------- Int64

IPtr<IMetaInfo> TMethodesInt64::DeclarerMetaInfo() {
  return MetaInfoType("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}"_guid, u"INT64");
}

void TMethodesInt64::Vider(int64_t& AValeur, bool) { AValeur = 0; }

bool TMethodesInt64::EstValeurNulle(const int64_t&) { return false; }

TypeResultatComparaison TMethodesInt64::Comparer(const int64_t& AValeur1, const int64_t& AValeur2, int32_t AMode,
                                                 TObject*) {
  return SelonMode(ComparerEntiers(AValeur1, AValeur2), AMode);
}

Chaine TMethodesInt64::Tracer(const int64_t& AValeur, bool, TCustomTraceur* ATraceur) {
  return TracerDonnee(ATraceur, u"INT64", IntToStr(AValeur));
}

void TMethodesInt64::Serialiser(const int64_t& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteInt64(AValeur);
}

int64_t TMethodesInt64::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  int64_t valeur = 0;
  ExigerLecture(AFormateur->ReadInt64(valeur));
  return valeur;
}

// -------------------------------------------------------------- TypeDomaine

IPtr<IMetaInfo> TMethodesTypeDomaine::DeclarerMetaInfo() {
  return MetaInfoType("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"_guid, u"TypeDomaine");
}

void TMethodesTypeDomaine::Vider(TypeDomaine& AValeur, bool) { AValeur = DomaineVide; }

bool TMethodesTypeDomaine::EstValeurNulle(const TypeDomaine& AValeur) { return AValeur == DomaineVide; }

TypeResultatComparaison TMethodesTypeDomaine::Comparer(const TypeDomaine& AValeur1, const TypeDomaine& AValeur2,
                                                       int32_t AMode, TObject*) {
  const auto image1 = static_cast<int64_t>(AValeur1.Image());
  const auto image2 = static_cast<int64_t>(AValeur2.Image());
  return SelonMode(static_cast<TypeResultatComparaison>(-ComparerEntiers(image1, image2)), AMode);
}

Chaine TMethodesTypeDomaine::Tracer(const TypeDomaine& AValeur, bool, TCustomTraceur* ATraceur) {
  return TracerDonnee(ATraceur, u"TypeDomaine", AValeur.VersChaineCourte());
}

void TMethodesTypeDomaine::Serialiser(const TypeDomaine& AValeur, IFormatter* AFormateur,
                                      TypeClasseFormatSerialisation) {
  AFormateur->WriteInt64(static_cast<int64_t>(AValeur.Image()));
}

TypeDomaine TMethodesTypeDomaine::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  int64_t image = 0;
  ExigerLecture(AFormateur->ReadInt64(image));
  return TypeDomaine::DepuisImage(static_cast<uint64_t>(image));
}

// ------------------------------------------------------------------ Integer

IPtr<IMetaInfo> TMethodesInteger::DeclarerMetaInfo() {
  return MetaInfoType("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"_guid, u"INTEGER", {u"LONGINT"});
}

void TMethodesInteger::Vider(int32_t& AValeur, bool) { AValeur = 0; }

bool TMethodesInteger::EstValeurNulle(const int32_t&) { return false; }

TypeResultatComparaison TMethodesInteger::Comparer(const int32_t& AValeur1, const int32_t& AValeur2, int32_t AMode,
                                                   TObject*) {
  return SelonMode(ComparerEntiers(AValeur1, AValeur2), AMode);
}

Chaine TMethodesInteger::Tracer(const int32_t& AValeur, bool, TCustomTraceur* ATraceur) {
  return TracerDonnee(ATraceur, u"INTEGER", IntToStr(AValeur));
}

void TMethodesInteger::Serialiser(const int32_t& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteInteger(AValeur);
}

int32_t TMethodesInteger::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  int32_t valeur = 0;
  ExigerLecture(AFormateur->ReadInteger(valeur));
  return valeur;
}

// --------------------------------------------------------------------- Real

IPtr<IMetaInfo> TMethodesReal::DeclarerMetaInfo() {
  return MetaInfoType("{D7216D02-09B3-4B38-9C83-F7435A77B025}"_guid, u"REAL", {u"DOUBLE"});
}

void TMethodesReal::Vider(double& AValeur, bool) { AValeur = 0.0; }

bool TMethodesReal::EstValeurNulle(const double& AValeur) { return std::isnan(AValeur); }

TypeResultatComparaison TMethodesReal::Comparer(const double& AValeur1, const double& AValeur2, int32_t AMode,
                                                TObject*) {
  return SelonMode(ComparerFlottants(AValeur1, AValeur2, 1e-12), AMode);
}

Chaine TMethodesReal::Tracer(const double& AValeur, bool, TCustomTraceur* ATraceur) {
  return TracerDonnee(ATraceur, u"REAL", FloatToStr(AValeur));
}

void TMethodesReal::Serialiser(const double& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteDouble(AValeur);
}

double TMethodesReal::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  double valeur = 0;
  ExigerLecture(AFormateur->ReadDouble(valeur));
  return valeur;
}

// ------------------------------------------------------------------- string

IPtr<IMetaInfo> TMethodesString::DeclarerMetaInfo() {
  return MetaInfoType("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"_guid, u"STRING");
}

void TMethodesString::Vider(Chaine& AValeur, bool) { AValeur.clear(); }

bool TMethodesString::EstValeurNulle(const Chaine& AValeur) { return AValeur.empty(); }

TypeResultatComparaison TMethodesString::Comparer(const Chaine& AValeur1, const Chaine& AValeur2, int32_t AMode,
                                                  TObject*) {
  return SelonMode(SigneResultat(AnsiCompareText(AValeur1, AValeur2)), AMode);
}

Chaine TMethodesString::Tracer(const Chaine& AValeur, bool, TCustomTraceur* ATraceur) {
  return TracerDonnee(ATraceur, u"STRING", AValeur);
}

void TMethodesString::Serialiser(const Chaine& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteString(AValeur);
}

Chaine TMethodesString::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  Chaine valeur;
  ExigerLecture(AFormateur->ReadString(valeur));
  return valeur;
}

// ---------------------------------------------------------------- TypeDuree

IPtr<IMetaInfo> TMethodesDuree::DeclarerMetaInfo() {
  return MetaInfoType("{A826BDB1-A2DC-4F9F-8691-1B72E32AE392}"_guid, u"TypeDuree");
}

void TMethodesDuree::Vider(TypeDuree& AValeur, bool) { AValeur = TypeDuree{}; }

bool TMethodesDuree::EstValeurNulle(const TypeDuree& AValeur) { return std::isnan(AValeur.FValeur); }

TypeResultatComparaison TMethodesDuree::Comparer(const TypeDuree& AValeur1, const TypeDuree& AValeur2, int32_t,
                                                 TObject*) {
  return static_cast<TypeResultatComparaison>(TypeDuree::Comparer(AValeur1, AValeur2));
}

Chaine TMethodesDuree::Tracer(const TypeDuree& AValeur, bool, TCustomTraceur* ATraceur) {
  return TracerDonnee(ATraceur, u"TypeDuree", TOutilDuree::DureeEnChaineDebug(AValeur));
}

void TMethodesDuree::Serialiser(const TypeDuree& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteDouble(AValeur.FValeur);
}

TypeDuree TMethodesDuree::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  TypeDuree valeur;
  ExigerLecture(AFormateur->ReadDouble(valeur.FValeur));
  return valeur;
}

// --------------------------------------------------------------- IInterface

IPtr<IMetaInfo> TMethodesInterface::DeclarerMetaInfo() { return MetaInfoType(IInterface::IID, u"IINTERFACE"); }

void TMethodesInterface::Vider(IPtr<IInterface>& AValeur, bool) { AValeur.reset(); }

bool TMethodesInterface::EstValeurNulle(const IPtr<IInterface>& AValeur) { return !AValeur; }

TypeResultatComparaison TMethodesInterface::Comparer(const IPtr<IInterface>& AValeur1,
                                                     const IPtr<IInterface>& AValeur2, int32_t AMode, TObject*) {
  return SelonMode(ComparerEntiers(reinterpret_cast<uintptr_t>(AValeur1.get()),
                                   reinterpret_cast<uintptr_t>(AValeur2.get())),
                   AMode);
}

Chaine TMethodesInterface::Tracer(const IPtr<IInterface>& AValeur, bool AComplet, TCustomTraceur* ATraceur) {
  const IPtr<ITracable> tracable = Supports<ITracable>(AValeur);
  return TracerReference(ATraceur, u"IINTERFACE", AValeur.get(), tracable.get(), u"Interface non traçable",
                         AComplet);
}

void TMethodesInterface::Serialiser(const IPtr<IInterface>& AValeur, IFormatter* AFormateur,
                                    TypeClasseFormatSerialisation AFormat) {
  AFormateur->WriteObject(AValeur.get(), AFormat);
}

IPtr<IInterface> TMethodesInterface::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  IPtr<IInterface> valeur;
  LireObjet(AFormateur, AFormat, valeur);
  return valeur;
}

// ------------------------------------------------------------------ TObject

IPtr<IMetaInfo> TMethodesObject::DeclarerMetaInfo() {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> metaInfo;
  TSingletonMetaInfo::GetMetaInfoClasse(TObject::StaticClass(), metaInfo);
  return metaInfo;
}

void TMethodesObject::Vider(TObject*& AValeur, bool ALiberer) {
  if (ALiberer) delete AValeur;
  AValeur = nullptr;
}

bool TMethodesObject::EstValeurNulle(TObject* const& AValeur) { return AValeur == nullptr; }

TypeResultatComparaison TMethodesObject::Comparer(TObject* const& AValeur1, TObject* const& AValeur2, int32_t AMode,
                                                  TObject*) {
  return TCustomComparable::Comparer(AValeur1, AValeur2, AMode);
}

Chaine TMethodesObject::Tracer(TObject* const& AValeur, bool AComplet, TCustomTraceur* ATraceur) {
  // Not counted: an object held by address alone must not be freed by the
  // trace.
  auto* tracable = dynamic_cast<ITracable*>(AValeur);
  return TracerReference(ATraceur, u"TOBJECT", AValeur, tracable, u"Objet non traçable", AComplet);
}

void TMethodesObject::Serialiser(TObject* const& AValeur, IFormatter* AFormateur,
                                 TypeClasseFormatSerialisation AFormat) {
  AFormateur->WriteObject(AValeur, AFormat);
}

TObject* TMethodesObject::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  return AFormateur->ReadObject(AFormat);
}

// ------------------------------------------------------------------- Single

IPtr<IMetaInfo> TMethodesSingle::DeclarerMetaInfo() {
  return MetaInfoType("{0201C41D-0A02-4722-A7D9-EC276EA5E949}"_guid, u"SINGLE");
}

void TMethodesSingle::Vider(float& AValeur, bool) { AValeur = 0.0f; }

bool TMethodesSingle::EstValeurNulle(const float& AValeur) { return std::isnan(AValeur); }

TypeResultatComparaison TMethodesSingle::Comparer(const float& AValeur1, const float& AValeur2, int32_t AMode,
                                                  TObject*) {
  return SelonMode(ComparerFlottants(AValeur1, AValeur2, 1e-4), AMode);
}

Chaine TMethodesSingle::Tracer(const float& AValeur, bool, TCustomTraceur* ATraceur) {
  return TracerDonnee(ATraceur, u"SINGLE", FloatToStr(AValeur));
}

void TMethodesSingle::Serialiser(const float& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteDouble(AValeur);
}

float TMethodesSingle::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  double valeur = 0;
  ExigerLecture(AFormateur->ReadDouble(valeur));
  return static_cast<float>(valeur);
}
