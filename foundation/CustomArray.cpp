#include "foundation/CustomArray.h"

#include "foundation/MethodesTypes.h"
#include "foundation/OutilsSerialisation.h"
#include "foundation/RessourcesFondation.h"
#include "foundation/Trace.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

MK_DEFINIR_CLASSE(TCustomArray, TObjetSerialisable, nullptr)
MK_DEFINIR_CLASSE(TInstanciateurArray, TCustomInstanciateur, nullptr)
MK_DEFINIR_CLASSE(TAvecMetaInfoTypeElements, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TAvecClasseArray, TObjetInterfacable, nullptr)

namespace {

// A capacity read may exceed the count it comes with (arrays grow by steps),
// but not by more than this: a larger one would only make the reader
// allocate memory for nothing.
constexpr int64_t kMargeCapaciteLue = 1 << 20;

bool EstResultatComparaison(TypeResultatComparaison AResultat) { return AResultat >= -1 && AResultat <= 1; }

// Raises the traceur's indentation for its lifetime, restored on failure too.
class TNiveauTrace {
 public:
  explicit TNiveauTrace(TCustomTraceur* ATraceur) : FTraceur(ATraceur) {
    FTraceur->SetIndentation(FTraceur->Indentation() + 1);
  }
  ~TNiveauTrace() { FTraceur->SetIndentation(FTraceur->Indentation() - 1); }
  TNiveauTrace(const TNiveauTrace&) = delete;
  TNiveauTrace& operator=(const TNiveauTrace&) = delete;

 private:
  TCustomTraceur* FTraceur;
};

Chaine Nombre(int64_t AValeur) { return Format(u"%d", {static_cast<long long>(AValeur)}); }

}  // namespace

// ------------------------------------------------------------------ TCustomArray

TCustomArray::TCustomArray(int32_t AIncrementTaille) : TObjetSerialisable(false), FIncrementTaille(AIncrementTaille) {}

TCustomArray::~TCustomArray() { delete FParamLu; }

void TCustomArray::SetParamComparaisonLu(TObject* AParam) {
  if (FParamLu != AParam) delete FParamLu;
  FParamLu = AParam;
  FParamComparaison = AParam;
}

void TCustomArray::Vider() {
  for (int32_t i = 0; i < GetNombreElements(); ++i) LibererElement(i);
  SetNombreElements(0);
}

TypeResultatComparaison TCustomArray::Comparer(int32_t AIndex1, int32_t AIndex2) {
  return ComparerElements(AIndex1, AIndex2, FParamComparaison, FModeComparaison);
}

void TCustomArray::SetToujoursTrie(bool AValeur) {
  if (AValeur == FToujoursTrie) return;
  if (AValeur) {
    Trier(FModeComparaison, FParamComparaison);
    FToujoursTrie = true;
  } else {
    FToujoursTrie = false;
    FDoublonsAutorises = true;
  }
}

void TCustomArray::SetDoublonsAutorises(bool AValeur) {
  if (AValeur == FDoublonsAutorises) return;
  if (AValeur) {
    FDoublonsAutorises = true;
    return;
  }
  SetToujoursTrie(true);
  FDoublonsAutorises = ContientDoublons();
}

void TCustomArray::Trier(int32_t AMode, TObject* AParam) {
  if (FTrie && FModeComparaison == AMode && FParamComparaison == AParam) return;
  FModeComparaison = AMode;
  FParamComparaison = AParam;
  TrierPartie(0, GetNombreElements() - 1);
  FTrie = true;
}

void TCustomArray::TrierPartie(int32_t ABas, int32_t AHaut) {
  // The smaller side is sorted by recursion and the larger one by the loop:
  // the depth stays logarithmic even when many elements are equal.
  while (ABas < AHaut) {
    Echanger(ABas, (ABas + AHaut) >> 1);
    int32_t dernier = ABas;
    for (int32_t i = ABas + 1; i <= AHaut; ++i) {
      const TypeResultatComparaison resultat = Comparer(i, ABas);
      if (resultat == -1) {
        Echanger(++dernier, i);
      } else if (resultat == 0) {
        FDoublonsAutorises = true;
      } else if (!EstResultatComparaison(resultat)) {
        break;
      }
    }
    Echanger(ABas, dernier);
    if (dernier - ABas < AHaut - dernier) {
      TrierPartie(ABas, dernier - 1);
      ABas = dernier + 1;
    } else {
      TrierPartie(dernier + 1, AHaut);
      AHaut = dernier - 1;
    }
  }
}

bool TCustomArray::ContientDoublons() {
  if (!FDoublonsAutorises && FTrie) return false;
  const int32_t nombre = GetNombreElements();
  if (FTrie) {
    for (int32_t i = 1; i < nombre; ++i)
      if (Comparer(i - 1, i) == 0) return true;
    return false;
  }
  for (int32_t i = 0; i < nombre; ++i)
    for (int32_t j = i + 1; j < nombre; ++j)
      if (Comparer(i, j) == 0) return true;
  return false;
}

Chaine TCustomArray::TracerAttributs(TCustomTraceur* ATraceur) {
  Chaine texte = ATraceur->TracerAttribut(u"NombreElements", Nombre(GetNombreElements()));
  texte += ATraceur->TracerAttribut(u"Taille", Nombre(GetTaille()));
  texte += ATraceur->TracerAttribut(u"IncrementTaille", Nombre(FIncrementTaille));
  texte += ATraceur->TracerAttribut(u"LibererElements", Nombre(FLibererElements ? 1 : 0));
  texte += ATraceur->TracerAttribut(u"Trie", Nombre(FTrie ? 1 : 0));
  texte += ATraceur->TracerAttribut(u"ModeComparaison", Nombre(FModeComparaison));
  texte += ATraceur->TracerAttribut(u"ToujoursTrie", Nombre(FToujoursTrie ? 1 : 0));
  texte += ATraceur->TracerAttribut(u"DoublonsAutorises", Nombre(FDoublonsAutorises ? 1 : 0));
  return texte;
}

Chaine TCustomArray::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  Chaine texte = ATraceur->TracerDebutParagraphe(u"Elements", u"Elements");
  {
    TNiveauTrace niveau(ATraceur);
    for (int32_t i = 0; i < GetNombreElements(); ++i) {
      texte += ATraceur->TracerDebutParagraphe(u"Element", Nombre(i));
      {
        TNiveauTrace niveauElement(ATraceur);
        Chaine element;
        TracerElement(i, AComplet, element, ATraceur);
        texte += element;
      }
      texte += ATraceur->TracerFinParagraphe(u"Element");
    }
  }
  texte += ATraceur->TracerFinParagraphe(u"Elements");
  return texte;
}

Chaine TCustomArray::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!FAvecTrace) return Chaine();
  TCustomTraceur* traceur = ATraceur != nullptr ? ATraceur : TraceurParDefaut();
  Chaine texte = traceur->TracerDebutParagraphe(u"Tableau", ClassName());
  {
    TNiveauTrace niveau(traceur);
    texte += TracerAttributs(traceur);
    texte += traceur->TracerDebutParagraphe(u"ParamComparaison", u"ParamComparaison");
    {
      TNiveauTrace niveauParam(traceur);
      texte += TMethodesObject::Tracer(FParamComparaison, AComplet, traceur);
    }
    texte += traceur->TracerFinParagraphe(u"ParamComparaison");
    texte += TracerElements(AComplet, traceur);
  }
  texte += traceur->TracerFinParagraphe(u"Tableau");
  return texte;
}

Chaine TCustomArray::Texte() { return Tracer(false, nullptr); }

void TCustomArray::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  AFormatter->WriteInteger(GetTaille());
  AFormatter->WriteInteger(FIncrementTaille);
  AFormatter->WriteBoolean(FLibererElements);
  AFormatter->WriteBoolean(FTrie);
  AFormatter->WriteInteger(FModeComparaison);
  AFormatter->WriteObject(FParamComparaison, AFormat);
  AFormatter->WriteBoolean(FToujoursTrie);
  AFormatter->WriteBoolean(FDoublonsAutorises);
  AFormatter->WriteBoolean(FAvecTrace);
  const int32_t nombre = GetNombreElements();
  AFormatter->WriteInteger(nombre);
  for (int32_t i = 0; i < nombre; ++i) SerialiserElement(i, AFormatter, AFormat);
}

void TCustomArray::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  Vider();
  int32_t taille = 0;
  ExigerLecture(AFormatter->ReadInteger(taille));
  if (taille < 0) throw EReadError(Format(LoadResString(rsNombreElementsFluxInvalide), {taille}));
  ExigerLecture(AFormatter->ReadInteger(FIncrementTaille));
  Boolean booleen;
  ExigerLecture(AFormatter->ReadBoolean(booleen));
  FLibererElements = booleen;
  ExigerLecture(AFormatter->ReadBoolean(booleen));
  FTrie = booleen;
  ExigerLecture(AFormatter->ReadInteger(FModeComparaison));
  // The object read belongs to the array, the caller's parameter never did.
  SetParamComparaisonLu(nullptr);
  SetParamComparaisonLu(AFormatter->ReadObject(AFormat));
  ExigerLecture(AFormatter->ReadBoolean(booleen));
  FToujoursTrie = booleen;
  ExigerLecture(AFormatter->ReadBoolean(booleen));
  FDoublonsAutorises = booleen;
  ExigerLecture(AFormatter->ReadBoolean(booleen));
  FAvecTrace = booleen;
  int32_t nombre = 0;
  ExigerLecture(AFormatter->ReadInteger(nombre));
  // Every element takes at least one byte: a count beyond what is left is
  // refused before anything is allocated; the storage is then sized by the
  // count, whatever capacity was written with it.
  VerifierNombreElementsLu(AFormatter, nombre, 1);
  if (taille > nombre + kMargeCapaciteLue)
    throw EReadError(Format(LoadResString(rsNombreElementsFluxInvalide), {taille}));
  SetTaille(taille > nombre ? taille : nombre);
  SetNombreElements(nombre);
  for (int32_t i = 0; i < nombre; ++i) DeserialiserElement(i, AFormatter, AFormat);
}

void TCustomArray::Assigner(TCustomArray* ASource) {
  if (ASource == this) return;
  Vider();
  FIncrementTaille = ASource->FIncrementTaille;
  FLibererElements = ASource->FLibererElements;
  FTrie = ASource->FTrie;
  FModeComparaison = ASource->FModeComparaison;
  FParamComparaison = ASource->FParamComparaison;
  FToujoursTrie = ASource->FToujoursTrie;
  FDoublonsAutorises = ASource->FDoublonsAutorises;
  FAvecTrace = ASource->FAvecTrace;
}

TCustomArray* TCustomArray::Cloner() {
  TCustomArray* clone = NouvelleInstance(0, 100);
  try {
    clone->Assigner(this);
  } catch (...) {
    delete clone;
    throw;
  }
  return clone;
}

IPtr<IMetaInfoClasse> TCustomArray::DeclarerMetaInfoArray(TClass AClasse, TCreationArray ACreation,
                                                           TDeclarationMetaInfoElements AMetaInfoElements) {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> metaInfo;
  TSingletonMetaInfo::GetMetaInfoClasse(AClasse, metaInfo);
  if (!metaInfo) return metaInfo;
  if (!Supports<IInstanciateur>(metaInfo)) DeclarerInstanciateurs(AClasse, ACreation, metaInfo.get());
  if (!Supports<IAvecMetaInfoTypeElements>(metaInfo)) {
    const IPtr<IMetaInfo> elements = AMetaInfoElements();
    const IPtr<TAvecMetaInfoTypeElements> lien(new TAvecMetaInfoTypeElements(elements, metaInfo.get()));
    metaInfo->AjouterExtension(IAvecMetaInfoTypeElements::IID, lien.get());
    if (elements) {
      if (const IPtr<IAvecClasseArray> classe = Supports<IAvecClasseArray>(elements)) {
        classe->SetMetaInfoClasseArray(metaInfo.get());
      } else {
        const IPtr<TAvecClasseArray> retour(new TAvecClasseArray(metaInfo.get()));
        elements->AjouterExtension(IAvecClasseArray::IID, retour.get());
      }
    }
  }
  return metaInfo;
}

void TCustomArray::DeclarerInstanciateurs(TClass AClasse, TCreationArray ACreation, IMetaInfoClasse* AMetaInfo) {
  // Each is held while it is attached: a refused extension is freed on the
  // way out.
  const IPtr<TInstanciateurArray> instanciateur(new TInstanciateurArray(AClasse, ACreation));
  AMetaInfo->AjouterExtension(IInstanciateur::IID, instanciateur.get());
  const IPtr<TInstanciateurArray> instanciateurArray(new TInstanciateurArray(AClasse, ACreation));
  AMetaInfo->AjouterExtension(IInstanciateurArray::IID, instanciateurArray.get());
}

// ----------------------------------------------------------- TInstanciateurArray

TInstanciateurArray::TInstanciateurArray(TClass AClasse, TCreationArray ACreation)
    : TCustomInstanciateur(AClasse), FCreation(ACreation) {}

bool TInstanciateurArray::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInstanciateurArray, IInstanciateurArray>(this, AIID, AObj) ||
         TCustomInstanciateur::ChercherInterface(AIID, AObj);
}

TObject* TInstanciateurArray::Instancier() { return FCreation(0, 100); }

TCustomArray* TInstanciateurArray::InstancierTableau(int32_t ACapacite, int32_t AIncrementTaille) {
  return FCreation(ACapacite, AIncrementTaille);
}

// ------------------------------------------------------ meta-information links

TAvecMetaInfoTypeElements::TAvecMetaInfoTypeElements(const IPtr<IMetaInfo>& AMetaInfoTypeElements,
                                                     IMetaInfo* AMetaInfoClasse)
    : TObjetInterfacable(true), FMetaInfoTypeElements(AMetaInfoTypeElements), FMetaInfoClasse(AMetaInfoClasse) {}

TAvecMetaInfoTypeElements::~TAvecMetaInfoTypeElements() {
  // No link may remain to an entry that no longer exists.
  if (!FMetaInfoTypeElements) return;
  if (const IPtr<IAvecClasseArray> retour = Supports<IAvecClasseArray>(FMetaInfoTypeElements)) {
    auto* avecClasse = dynamic_cast<TAvecClasseArray*>(retour.get());
    if (avecClasse != nullptr && avecClasse->MetaInfoClasseArray() == FMetaInfoClasse)
      avecClasse->SetMetaInfoClasseArray(nullptr);
  }
}

bool TAvecMetaInfoTypeElements::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TAvecMetaInfoTypeElements, IAvecMetaInfoTypeElements>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TAvecMetaInfoTypeElements::GetMetaInfoTypeElements(IPtr<IMetaInfo>& AMetaInfo) {
  AMetaInfo = FMetaInfoTypeElements;
}

TAvecClasseArray::TAvecClasseArray(IMetaInfo* AMetaInfoClasseArray)
    : TObjetInterfacable(true), FMetaInfoClasseArray(AMetaInfoClasseArray) {}

bool TAvecClasseArray::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TAvecClasseArray, IAvecClasseArray>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TAvecClasseArray::GetMetaInfoClasseArray(IPtr<IMetaInfo>& AMetaInfo) { AMetaInfo = FMetaInfoClasseArray; }

void TAvecClasseArray::SetMetaInfoClasseArray(IMetaInfo* AMetaInfo) { FMetaInfoClasseArray = AMetaInfo; }
