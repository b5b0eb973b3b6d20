#include "foundation/SerialisateurParametreTableau.h"

#include <climits>
#include <cstring>
#include <limits>
#include <typeinfo>

#include "foundation/BinaryFormatter.h"
#include "foundation/OutilsSerialisation.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/TypeInfo.h"

MK_DEFINIR_CLASSE(TSerialisateurParametreTableau, TSerialisateurParametre, nullptr)
MK_DEFINIR_CLASSE(TConteneurParametreTableauDynamique, TConteneurParametreValeur, nullptr)
MK_DEFINIR_CLASSE(TConteneurParametreTableauOuvert, TConteneurParametre, nullptr)
MK_DEFINIR_CLASSE(TConteneurParametreTableauTailleFixe, TConteneurParametreValeur, nullptr)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau,
                                       new TSerialisateurParametreTableauDynamique())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau,
                                       new TSerialisateurParametreTableauOuvert())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau,
                                       new TSerialisateurParametreTableauTailleFixe())

namespace {

// Every element takes at least one byte on the wire.
constexpr int32_t kTailleMinimaleElement = 1;

uint8_t* Element(void* AElements, int32_t AIndex, int32_t APas) {
  return static_cast<uint8_t*>(AElements) + static_cast<ptrdiff_t>(AIndex) * APas;
}

const uint8_t* Element(const void* AElements, int32_t AIndex, int32_t APas) {
  return static_cast<const uint8_t*>(AElements) + static_cast<ptrdiff_t>(AIndex) * APas;
}

// A formatter whose buffers are its stream's bytes, without framing: reading
// N bytes at once or one at a time gives the same bytes. Answered once per
// formatter class.
bool FormateurBinaireSimple(IFormatter* AFormatter) {
  static thread_local const std::type_info* dernierType = nullptr;
  static thread_local bool dernierSimple = false;
  const std::type_info& type = typeid(*AFormatter);
  if (dernierType == nullptr || *dernierType != type) {
    dernierSimple = dynamic_cast<TBinaryFormatter*>(AFormatter) != nullptr &&
                    dynamic_cast<TBinaryFormatterWithSize*>(AFormatter) == nullptr;
    dernierType = &type;
  }
  return dernierSimple;
}

}  // namespace

// ------------------------------------------------- TSerialisateurParametreTableau

TSerialisateurParametreTableau::TSerialisateurParametreTableau()
    : FElement(std::make_unique<TInfoParametreServiceInvocable>()) {
  FElement->FNom = u"Elements";
}

TSerialisateurParametreTableau::~TSerialisateurParametreTableau() = default;

void TSerialisateurParametreTableau::SetSerialisateurElement(ISerialisateurParametre* ASerialisateur) {
  FElement->SetSerialisateur(ASerialisateur);
}

int32_t TSerialisateurParametreTableau::PasElements() {
  if (FPas > 0) return FPas;
  return FElement->GetSerialisateur() != nullptr ? FElement->GetTaille() : 0;
}

TInfoParametreServiceInvocable* TSerialisateurParametreTableau::GetSousParametre(const Chaine& AChemin) {
  const size_t point = AChemin.find(u'.');
  if (point == Chaine::npos) return FElement.get();
  return FElement->GetSousParametre(AChemin.substr(point + 1));
}

void TSerialisateurParametreTableau::EnregistrerSousParametres(TInfosParametresParNomComplet* ADictionnaire) {
  FElement->EnregistrerParNomComplet(ADictionnaire);
}

void TSerialisateurParametreTableau::InitialiserConteneur(TConteneurParametre* AConteneur, bool ALiberer) {
  // The element container holds a copy of the last element read or written:
  // objects are freed through the array only, so that each is freed once.
  FElement->InitialiserConteneur(GetConteneurElement(AConteneur), false);
  InitialiserValeur(AConteneur->FAdresseValeur, ALiberer);
}

void TSerialisateurParametreTableau::AvantEnvoi(void* ACadre, int32_t ATailleCadre, TConteneurParametre* AConteneur) {
  FElement->AvantEnvoi(ACadre, ATailleCadre, GetConteneurElement(AConteneur));
}

void TSerialisateurParametreTableau::ApresReception(void* ACadre, int32_t ATailleCadre,
                                                    TConteneurParametre* AConteneur) {
  FElement->ApresReception(ACadre, ATailleCadre, GetConteneurElement(AConteneur));
}

void TSerialisateurParametreTableau::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  FElement->Serialiser(AFormatter, AFormat);
}

void TSerialisateurParametreTableau::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  FElement->Deserialiser(AFormatter, AFormat);
}

void TSerialisateurParametreTableau::TracerInfoInvocation(IFormatter* AFormatter,
                                                          const TFSTraceInfoInvocation* AFormat) {
  TSerialisateurParametre::TracerInfoInvocation(AFormatter, AFormat);
  AFormatter->BeginWriteSection(u"SousParametreElements");
  FElement->TracerInfoInvocation(AFormatter, AFormat);
  AFormatter->EndWriteSection();
}

// ------------------------------------------------------------- dynamic arrays

TConteneurParametreTableauDynamique::TConteneurParametreTableauDynamique(const Chaine& ANom,
                                                                         ISerialisateurParametre* ASerialisateur,
                                                                         int32_t ATaille,
                                                                         TConteneurParametre* AConteneurElement)
    : TConteneurParametreValeur(ANom, ASerialisateur, ATaille), FConteneurElement(AConteneurElement) {}

TSerialisateurParametreTableauDynamique::TSerialisateurParametreTableauDynamique() = default;

const TTypeInfo& TSerialisateurParametreTableauDynamique::TypeTableau() {
  if (FTypeTableau == nullptr || FTypeTableau->Tableau == nullptr)
    throw EInvalidOperation(Format(LoadResString(rsTableauParametreSansType), {FElement->FNomComplet}));
  return *FTypeTableau;
}

TConteneurParametre* TSerialisateurParametreTableauDynamique::CreerConteneur(TGestionnaireConteneurs* AGestionnaire,
                                                                             const Chaine& ANom) {
  TConteneurParametre* element = AGestionnaire->GetOrCreate(FElement.get());
  return new TConteneurParametreTableauDynamique(ANom, this, TypeTableau().Taille, element);
}

void TSerialisateurParametreTableauDynamique::Lacher(void* AAdresse, bool ALiberer) {
  const TOperationsTableauDynamique& tableau = *TypeTableau().Tableau;
  const int32_t longueur = tableau.Longueur(AAdresse);
  if (!ALiberer || longueur == 0) return;
  // Asking for the elements to write gives a shared array a copy of its own:
  // when that happens other values still hold the elements, which must live.
  const void* partages = tableau.ElementsLecture(AAdresse);
  void* elements = tableau.Elements(AAdresse);
  if (elements != partages) return;
  for (int32_t i = 0; i < longueur; ++i)
    FElement->InitialiserValeur(Element(elements, i, tableau.TailleElement), true);
}

void TSerialisateurParametreTableauDynamique::CopierValeur(const void* ASource, void* ADestination, bool ALiberer) {
  if (ASource == ADestination) return;
  const TTypeInfo& type = TypeTableau();
  const TOperationsTableauDynamique& tableau = *type.Tableau;
  const bool memesElements = tableau.Longueur(ADestination) > 0 &&
                             tableau.ElementsLecture(ADestination) == tableau.ElementsLecture(ASource);
  if (!memesElements) Lacher(ADestination, ALiberer);
  ::CopierValeur(ASource, ADestination, type);
}

void TSerialisateurParametreTableauDynamique::InitialiserValeur(void* AAdresse, bool ALiberer) {
  Lacher(AAdresse, ALiberer);
  TypeTableau().Tableau->SetLongueur(AAdresse, 0);
}

void TSerialisateurParametreTableauDynamique::SerialiserValeur(TConteneurParametre* AConteneur,
                                                               IFormatter* AFormatter, bool AEnPlace) {
  const TOperationsTableauDynamique& tableau = *TypeTableau().Tableau;
  TConteneurParametre* conteneurElement = GetConteneurElement(AConteneur);
  const int32_t longueur = tableau.Longueur(AConteneur->FAdresseValeur);
  AFormatter->WriteInteger(longueur);
  const void* elements = tableau.ElementsLecture(AConteneur->FAdresseValeur);
  for (int32_t i = 0; i < longueur; ++i) {
    FElement->CopierValeur(Element(elements, i, tableau.TailleElement), conteneurElement->FAdresseValeur, false);
    FElement->SerialiserValeur(conteneurElement, AFormatter, AEnPlace);
  }
}

void TSerialisateurParametreTableauDynamique::DeserialiserValeur(TConteneurParametre* AConteneur,
                                                                 IFormatter* AFormatter, bool AEnPlace) {
  const TOperationsTableauDynamique& tableau = *TypeTableau().Tableau;
  TConteneurParametre* conteneurElement = GetConteneurElement(AConteneur);
  InitialiserValeur(AConteneur->FAdresseValeur, false);
  int32_t longueur = 0;
  ExigerLecture(AFormatter->ReadInteger(longueur));
  VerifierNombreElementsLu(AFormatter, longueur, kTailleMinimaleElement);
  tableau.SetLongueur(AConteneur->FAdresseValeur, longueur);
  void* elements = tableau.Elements(AConteneur->FAdresseValeur);
  for (int32_t i = 0; i < longueur; ++i) {
    FElement->DeserialiserValeur(conteneurElement, AFormatter, AEnPlace);
    FElement->CopierValeur(conteneurElement->FAdresseValeur, Element(elements, i, tableau.TailleElement), false);
  }
}

int32_t TSerialisateurParametreTableauDynamique::GetTaille() {
  return FTypeTableau != nullptr ? FTypeTableau->Taille : static_cast<int32_t>(sizeof(void*));
}

void TSerialisateurParametreTableauDynamique::ConstruireValeur(void* AAdresse) {
  ::InitialiserValeur(AAdresse, TypeTableau());
}

void TSerialisateurParametreTableauDynamique::DetruireValeur(void* AAdresse) {
  ::FinaliserValeur(AAdresse, TypeTableau());
}

TConteneurParametre* TSerialisateurParametreTableauDynamique::GetConteneurElement(TConteneurParametre* AConteneur) {
  return static_cast<TConteneurParametreTableauDynamique*>(AConteneur)->FConteneurElement;
}

// ----------------------------------------------------------------- open arrays

TConteneurParametreTableauOuvert::TConteneurParametreTableauOuvert(const Chaine& ANom,
                                                                   TConteneurParametre* AConteneurElement)
    : TConteneurParametre(ANom), FConteneurElement(AConteneurElement) {
  FAdresseValeur = &FValeur;
}

TConteneurParametreTableauOuvert::~TConteneurParametreTableauOuvert() { LibererStockage(); }

void TConteneurParametreTableauOuvert::LibererStockage() {
  for (int32_t i = FNombreStockes - 1; i >= 0; --i)
    FElementStockage->DetruireValeur(Element(FStockage.data(), i, FPasStockage));
  FNombreStockes = 0;
  FElementStockage = nullptr;
  FStockage.clear();
  FStockage.shrink_to_fit();
}

void TConteneurParametreTableauOuvert::AllouerStockage(TInfoParametreServiceInvocable* AElement, int32_t ANombre,
                                                       int32_t APas) {
  LibererStockage();
  FStockage.assign(static_cast<size_t>(ANombre) * static_cast<size_t>(APas), 0);
  FElementStockage = AElement;
  FPasStockage = APas;
  for (; FNombreStockes < ANombre; ++FNombreStockes)
    AElement->ConstruireValeur(Element(FStockage.data(), FNombreStockes, APas));
}

TSerialisateurParametreTableauOuvert::TSerialisateurParametreTableauOuvert() = default;

TConteneurParametre* TSerialisateurParametreTableauOuvert::CreerConteneur(TGestionnaireConteneurs* AGestionnaire,
                                                                          const Chaine& ANom) {
  return new TConteneurParametreTableauOuvert(ANom, AGestionnaire->GetOrCreate(FElement.get()));
}

void TSerialisateurParametreTableauOuvert::CopierValeur(const void* ASource, void* ADestination, bool) {
  *static_cast<TypeTableauOuvert*>(ADestination) = *static_cast<const TypeTableauOuvert*>(ASource);
}

void TSerialisateurParametreTableauOuvert::InitialiserValeur(void* AAdresse, bool ALiberer) {
  if (!ALiberer) return;
  const auto& valeur = *static_cast<const TypeTableauOuvert*>(AAdresse);
  const int32_t pas = PasElements();
  for (int32_t i = 0; i <= valeur.TailleMoinsUn; ++i)
    FElement->InitialiserValeur(Element(valeur.PtrValeurs, i, pas), true);
}

void TSerialisateurParametreTableauOuvert::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                            bool AEnPlace) {
  const auto& valeur = *static_cast<const TypeTableauOuvert*>(AConteneur->FAdresseValeur);
  TConteneurParametre* conteneurElement = GetConteneurElement(AConteneur);
  const int32_t pas = PasElements();
  AFormatter->WriteInteger(valeur.TailleMoinsUn);
  for (int32_t i = 0; i <= valeur.TailleMoinsUn; ++i) {
    FElement->CopierValeur(Element(valeur.PtrValeurs, i, pas), conteneurElement->FAdresseValeur, false);
    FElement->SerialiserValeur(conteneurElement, AFormatter, AEnPlace);
  }
}

void TSerialisateurParametreTableauOuvert::DeserialiserValeur(TConteneurParametre* AConteneur,
                                                              IFormatter* AFormatter, bool AEnPlace) {
  auto& conteneur = static_cast<TConteneurParametreTableauOuvert&>(*AConteneur);
  int32_t tailleMoinsUn = 0;
  ExigerLecture(AFormatter->ReadInteger(tailleMoinsUn));
  if (tailleMoinsUn < -1 || tailleMoinsUn == std::numeric_limits<int32_t>::max())
    throw EReadError(Format(LoadResString(rsNombreElementsFluxInvalide), {tailleMoinsUn}));
  const int32_t nombre = tailleMoinsUn + 1;
  VerifierNombreElementsLu(AFormatter, nombre, kTailleMinimaleElement);
  const int32_t pas = PasElements();
  conteneur.FValeur = TypeTableauOuvert{};
  conteneur.AllouerStockage(FElement.get(), nombre, pas);
  for (int32_t i = 0; i < nombre; ++i) {
    FElement->DeserialiserValeur(conteneur.FConteneurElement, AFormatter, AEnPlace);
    FElement->CopierValeur(conteneur.FConteneurElement->FAdresseValeur, Element(conteneur.FStockage.data(), i, pas),
                           false);
  }
  conteneur.FValeur.PtrValeurs = nombre > 0 ? conteneur.FStockage.data() : nullptr;
  conteneur.FValeur.TailleMoinsUn = tailleMoinsUn;
}

int32_t TSerialisateurParametreTableauOuvert::GetTaille() { return static_cast<int32_t>(sizeof(TypeTableauOuvert)); }

void TSerialisateurParametreTableauOuvert::ConstruireValeur(void* AAdresse) { ::new (AAdresse) TypeTableauOuvert(); }

void TSerialisateurParametreTableauOuvert::DetruireValeur(void*) {}

TConteneurParametre* TSerialisateurParametreTableauOuvert::GetConteneurElement(TConteneurParametre* AConteneur) {
  return static_cast<TConteneurParametreTableauOuvert*>(AConteneur)->FConteneurElement;
}

// ----------------------------------------------------------- fixed-size arrays

TConteneurParametreTableauTailleFixe::TConteneurParametreTableauTailleFixe(const Chaine& ANom,
                                                                           ISerialisateurParametre* ASerialisateur,
                                                                           int32_t ATaille,
                                                                           TConteneurParametre* AConteneurElement)
    : TConteneurParametreValeur(ANom, ASerialisateur, ATaille), FConteneurElement(AConteneurElement) {}

TSerialisateurParametreTableauTailleFixe::TSerialisateurParametreTableauTailleFixe(int32_t ANombreElements)
    : FNombreElements(ANombreElements > 0 ? ANombreElements : 0) {}

TConteneurParametre* TSerialisateurParametreTableauTailleFixe::CreerConteneur(TGestionnaireConteneurs* AGestionnaire,
                                                                              const Chaine& ANom) {
  TConteneurParametre* element = AGestionnaire->GetOrCreate(FElement.get());
  return new TConteneurParametreTableauTailleFixe(ANom, this, GetTaille(), element);
}

void TSerialisateurParametreTableauTailleFixe::CopierValeur(const void* ASource, void* ADestination, bool ALiberer) {
  if (ASource == ADestination) return;
  const int32_t pas = PasElements();
  // Plain elements without a gap: one copy of the whole (when the two do
  // not overlap, where the copy element by element would differ).
  ISerialisateurParametre* element = FElement->GetSerialisateur();
  if (FNombreElements > 0 && pas > 0 && element != nullptr && typeid(*element) == typeid(TSerialisateurParametreRaw) &&
      element->GetTaille() == pas) {
    const auto taille = static_cast<size_t>(pas) * static_cast<size_t>(FNombreElements);
    const auto* source = static_cast<const uint8_t*>(ASource);
    auto* destination = static_cast<uint8_t*>(ADestination);
    if (source + taille <= destination || destination + taille <= source) {
      std::memcpy(destination, source, taille);
      return;
    }
  }
  for (int32_t i = 0; i < FNombreElements; ++i)
    FElement->CopierValeur(Element(ASource, i, pas), Element(ADestination, i, pas), ALiberer);
}

void TSerialisateurParametreTableauTailleFixe::InitialiserValeur(void* AAdresse, bool ALiberer) {
  const int32_t pas = PasElements();
  for (int32_t i = 0; i < FNombreElements; ++i) FElement->InitialiserValeur(Element(AAdresse, i, pas), ALiberer);
}

void TSerialisateurParametreTableauTailleFixe::SerialiserValeur(TConteneurParametre* AConteneur,
                                                                IFormatter* AFormatter, bool AEnPlace) {
  TConteneurParametre* conteneurElement = GetConteneurElement(AConteneur);
  const int32_t pas = PasElements();
  for (int32_t i = 0; i < FNombreElements; ++i) {
    FElement->CopierValeur(Element(AConteneur->FAdresseValeur, i, pas), conteneurElement->FAdresseValeur, false);
    FElement->SerialiserValeur(conteneurElement, AFormatter, AEnPlace);
  }
}

void TSerialisateurParametreTableauTailleFixe::DeserialiserValeur(TConteneurParametre* AConteneur,
                                                                  IFormatter* AFormatter, bool AEnPlace) {
  TConteneurParametre* conteneurElement = GetConteneurElement(AConteneur);
  const int32_t pas = PasElements();
  // Plain elements that follow each other without a gap (the bytes of a
  // scrambled credential, of a digest) are the same bytes in memory as on
  // the wire of a plain binary formatter: one read instead of a call and a
  // copy per element. (A formatter that frames each buffer with its size
  // reads them element by element.)
  ISerialisateurParametre* element = FElement->GetSerialisateur();
  if (FNombreElements > 0 && pas > 0 && static_cast<int64_t>(pas) * FNombreElements <= INT32_MAX &&
      element != nullptr && typeid(*element) == typeid(TSerialisateurParametreRaw) && FormateurBinaireSimple(AFormatter)) {
    if (element->GetTaille() == pas) {
      ExigerLecture(AFormatter->ReadBuffer(AConteneur->FAdresseValeur, pas * FNombreElements));
      // The element container holds the last element, as after a read element by element.
      FElement->CopierValeur(Element(AConteneur->FAdresseValeur, FNombreElements - 1, pas),
                             conteneurElement->FAdresseValeur, false);
      return;
    }
  }
  for (int32_t i = 0; i < FNombreElements; ++i) {
    FElement->DeserialiserValeur(conteneurElement, AFormatter, AEnPlace);
    FElement->CopierValeur(conteneurElement->FAdresseValeur, Element(AConteneur->FAdresseValeur, i, pas), false);
  }
}

int32_t TSerialisateurParametreTableauTailleFixe::GetTaille() { return PasElements() * FNombreElements; }

void TSerialisateurParametreTableauTailleFixe::ConstruireValeur(void* AAdresse) {
  const int32_t pas = PasElements();
  std::memset(AAdresse, 0, static_cast<size_t>(GetTaille()));
  int32_t construits = 0;
  try {
    for (; construits < FNombreElements; ++construits) FElement->ConstruireValeur(Element(AAdresse, construits, pas));
  } catch (...) {
    while (construits-- > 0) FElement->DetruireValeur(Element(AAdresse, construits, pas));
    throw;
  }
}

void TSerialisateurParametreTableauTailleFixe::DetruireValeur(void* AAdresse) {
  const int32_t pas = PasElements();
  for (int32_t i = FNombreElements - 1; i >= 0; --i) FElement->DetruireValeur(Element(AAdresse, i, pas));
}

TConteneurParametre* TSerialisateurParametreTableauTailleFixe::GetConteneurElement(TConteneurParametre* AConteneur) {
  return static_cast<TConteneurParametreTableauTailleFixe*>(AConteneur)->FConteneurElement;
}

void TSerialisateurParametreTableauTailleFixe::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TSerialisateurParametreTableau::Serialiser(AFormatter, AFormat);
  AFormatter->WriteInteger(FNombreElements);
}

void TSerialisateurParametreTableauTailleFixe::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TSerialisateurParametreTableau::Deserialiser(AFormatter, AFormat);
  int32_t nombre = 0;
  ExigerLecture(AFormatter->ReadInteger(nombre));
  // The whole array must stay measurable in a 32-bit size.
  if (nombre < 0 || static_cast<int64_t>(nombre) * PasElements() > std::numeric_limits<int32_t>::max())
    throw EReadError(Format(LoadResString(rsDescriptionParametreIncorrecte), {FElement->FNomComplet}));
  FNombreElements = nombre;
}

void TSerialisateurParametreTableauTailleFixe::TracerInfoInvocation(IFormatter* AFormatter,
                                                                    const TFSTraceInfoInvocation* AFormat) {
  TSerialisateurParametreTableau::TracerInfoInvocation(AFormatter, AFormat);
  AFormatter->BeginWriteSection(u"NombreElements");
  AFormatter->WriteInteger(FNombreElements);
  AFormatter->EndWriteSection();
}
