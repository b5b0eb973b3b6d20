#include "foundation/Serializable.h"

#include "foundation/OutilsSerialisation.h"
#include "foundation/ParametresTypes.h"
#include "foundation/RessourcesFondation.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(TInstanciateurParametres, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TSerializable, TObjetSerialisable, []() -> TObject* { return new TSerializable(false); })

// ----------------------------------------------- TInstanciateurParametres

TInstanciateurParametres::TInstanciateurParametres() : TObjetInterfacable(true) {}

bool TInstanciateurParametres::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInstanciateurParametres, IInstanciateurParametres>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TInstanciateurParametres::Instancier(TTableauParametres& AParametres) {
  TTableauParametres parametres(static_cast<int32_t>(FNoms.size()));
  IPtr<ICustomParametre>* elements = parametres.Modifiable();
  for (size_t i = 0; i < FNoms.size(); ++i) FInstanciateurs[i]->InstancierParametre(FNoms[i], elements[i]);
  AParametres = parametres;
}

void TInstanciateurParametres::Ajouter(const Chaine& ANom, const IPtr<IInstanciateurParametre>& AInstanciateur) {
  FNoms.push_back(ANom);
  FInstanciateurs.push_back(AInstanciateur);
}

// ---------------------------------------------------------- TSerializable

namespace {

[[noreturn]] void LeverMetaInfoIncompletes(const Chaine& ANomDuType) {
  throw Exception(Format(LoadResString(rsMetaInfosIncompletes), {ANomDuType}));
}

// The entry, among AMetaInfo and its ancestors, that offers a parameter
// class.
IPtr<IMetaInfo> AvecClasseParametreDansLaLignee(IPtr<IMetaInfoClasse> AMetaInfo) {
  while (AMetaInfo) {
    if (Supports<IAvecClasseParametre>(AMetaInfo)) return IPtr<IMetaInfo>(AMetaInfo);
    IPtr<IMetaInfoClasse> parent;
    AMetaInfo->GetMetaInfoParent(parent);
    AMetaInfo = parent;
  }
  return nullptr;
}

// The parameter instanciator of a property entry; nil when its type has none.
IPtr<IInstanciateurParametre> InstanciateurDeLEntree(TProprietePubliee& AEntree) {
  IPtr<IMetaInfo> metaInfoType;
  if (AEntree.Type() == tkClass) {
    IPtr<IMetaInfoClasse> metaInfoClasse;
    TSingletonMetaInfo::GetMetaInfoClasse(AEntree.Classe(), metaInfoClasse);
    metaInfoType = AvecClasseParametreDansLaLignee(metaInfoClasse);
  } else {
    TSingletonMetaInfo::GetMetaInfoParNom(AEntree.Type() == tkInterface ? Chaine(u"IINTERFACE") : AEntree.NomDuType(),
                                          metaInfoType);
  }
  const IPtr<IAvecClasseParametre> avecClasse = Supports<IAvecClasseParametre>(metaInfoType);
  if (!avecClasse) return nullptr;
  IPtr<IMetaInfo> metaInfoClasseParametre;
  avecClasse->GetMetaInfoClasseParametre(metaInfoClasseParametre);
  return Supports<IInstanciateurParametre>(metaInfoClasseParametre);
}

}  // namespace

TSerializable::TSerializable(bool ALiberationAuto) : TObjetSerialisable(ALiberationAuto) {}

TSerializable::~TSerializable() {
  FParametres = TTableauParametres();
  delete FTracable;
}

bool TSerializable::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TSerializable, ITracable>(this, AIID, AObj) ||
         TObjetSerialisable::ChercherInterface(AIID, AObj);
}

IPtr<IMetaInfoClasse> TSerializable::MetaInfoClasseSerializable() const {
  return DeclarerMetaInfoClasseSerializable(
      StaticClass(), [](bool ALiberationAuto) -> TObjetSerialisable* { return new TSerializable(ALiberationAuto); },
      &TSerializable::DeclarerProprietesPubliees);
}

void TSerializable::DeclarerClassesParametres() {
  TParametreCardinal::GetMetaInfoClasse();
  TParametreInteger::GetMetaInfoClasse();
  TParametreInt64::GetMetaInfoClasse();
  TParametreBooleen::GetMetaInfoClasse();
  TParametreSingle::GetMetaInfoClasse();
  TParametreReal::GetMetaInfoClasse();
  TParametreDuree::GetMetaInfoClasse();
  TParametreString::GetMetaInfoClasse();
  TParametreDateTime::GetMetaInfoClasse();
  TParametreObject::GetMetaInfoClasse();
  TParametreInterface::GetMetaInfoClasse();
}

void TSerializable::DeclarerParametres(TClass AClasse, IInstanciateurParametres* AInstanciateur) {
  const TListeProprietesPubliees proprietes(AClasse);
  for (int32_t i = 0; i < proprietes.Count(); ++i) {
    TProprietePubliee& entree = *proprietes.Items(i);
    const IPtr<IInstanciateurParametre> instanciateur = InstanciateurDeLEntree(entree);
    if (!instanciateur) LeverMetaInfoIncompletes(entree.NomDuType());
    AInstanciateur->Ajouter(entree.Libelle(), instanciateur);
  }
}

IPtr<IMetaInfoClasse> TSerializable::DeclarerMetaInfoClasseSerializable(TClass AClasse,
                                                                        TCreationObjetSerialisable ACreation,
                                                                        void (*ADeclarerProprietes)()) {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> metaInfo =
      TObjetSerialisable::DeclarerMetaInfoClasse(AClasse, ACreation, &TObjetSerialisable::DeclarerInstanciateurs);
  if (!metaInfo || Supports<IInstanciateurParametres>(metaInfo)) return metaInfo;
  ADeclarerProprietes();
  DeclarerClassesParametres();
  // Attached only once complete: a class that failed fails again on its next
  // instance instead of getting a shorter list of parameters.
  const IPtr<TInstanciateurParametres> instanciateur(new TInstanciateurParametres());
  DeclarerParametres(AClasse, instanciateur.get());
  metaInfo->AjouterExtension(IInstanciateurParametres::IID, instanciateur.get());
  return metaInfo;
}

void TSerializable::InstancierParametres() {
  if (FParametresInstancies) return;
  TVerrouMetaInfo verrou;
  const IPtr<IInstanciateurParametres> instanciateur =
      InterfaceComme<IInstanciateurParametres>(MetaInfoClasseSerializable());
  instanciateur->Instancier(FParametres);
  FParametresInstancies = true;
}

const TTableauParametres& TSerializable::Parametres() {
  InstancierParametres();
  return FParametres;
}

TCustomParametre* TSerializable::Parametre(int32_t AIndex) {
  const TTableauParametres& parametres = Parametres();
  if (AIndex < 0 || AIndex >= parametres.Length()) throw ERangeError(LoadResString(rsErreurVerificationEtendue));
  return parametres[AIndex]->GetObjet();
}

uint32_t TSerializable::GetParametreCardinal(int32_t AIndex) {
  return TranstyperObjet<TParametreCardinal>(Parametre(AIndex))->GetValeur();
}

void TSerializable::SetParametreCardinal(int32_t AIndex, uint32_t AValeur) {
  TranstyperObjet<TParametreCardinal>(Parametre(AIndex))->SetValeur(AValeur);
}

Chaine TSerializable::GetParametreChaine(int32_t AIndex) {
  return TranstyperObjet<TParametreString>(Parametre(AIndex))->GetValeur();
}

void TSerializable::SetParametreChaine(int32_t AIndex, const Chaine& AValeur) {
  TranstyperObjet<TParametreString>(Parametre(AIndex))->SetValeur(AValeur);
}

IPtr<IInterface> TSerializable::GetParametreInterface(int32_t AIndex) {
  return TranstyperObjet<TParametreInterface>(Parametre(AIndex))->GetValeur();
}

void TSerializable::SetParametreInterface(int32_t AIndex, const IPtr<IInterface>& AValeur) {
  TranstyperObjet<TParametreInterface>(Parametre(AIndex))->SetValeur(AValeur);
}

void TSerializable::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  for (const IPtr<ICustomParametre>& parametre : Parametres())
    AFormat->Serialiser(static_cast<IInterface*>(parametre.get()), AFormatter);
}

void TSerializable::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  for (const IPtr<ICustomParametre>& parametre : Parametres())
    AFormat->Deserialiser(static_cast<IInterface*>(parametre.get()), AFormatter);
}

Chaine TSerializable::TracerAttributs(TCustomTraceur*) { return Chaine(); }

Chaine TSerializable::TracerContenu(bool AComplet, TCustomTraceur* ATraceur) {
  Chaine resultat;
  for (const IPtr<ICustomParametre>& parametre : Parametres())
    resultat += parametre->GetObjet()->Tracer(AComplet, ATraceur);
  return resultat;
}

Chaine TSerializable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return Chaine();
  return TracerParagrapheClasse(ATraceur, ClassName(), [&](TCustomTraceur* ATraceurUtilise) {
    Chaine contenu = TracerAttributs(ATraceurUtilise);
    return contenu + TracerContenu(AComplet, ATraceurUtilise);
  });
}

Chaine TSerializable::ToString() { return GetTraceActive() ? Tracer(false, nullptr) : Chaine(); }

TCustomTracable* TSerializable::Tracable() const {
  if (FTracable == nullptr) FTracable = new TCustomTracable(const_cast<TSerializable*>(this)->CommeInterface());
  return FTracable;
}

bool TSerializable::GetTraceActive() const { return Tracable()->GetTraceActive(); }

void TSerializable::SetTraceActive(bool AValeur) { Tracable()->SetTraceActive(AValeur); }

Chaine TSerializable::TracerContenu(TCustomTraceur* ATraceur) {
  return TracerAttributs(ATraceur != nullptr ? ATraceur : TraceurParDefaut());
}

Chaine TSerializable::TracerComplement(bool AAvecDetails, TCustomTraceur* ATraceur) {
  return TracerContenu(AAvecDetails, ATraceur != nullptr ? ATraceur : TraceurParDefaut());
}

Chaine TSerializable::Description() { return ToString(); }
