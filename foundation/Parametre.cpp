#include "foundation/Parametre.h"

#include "foundation/OutilsSerialisation.h"
#include "platform/ErreursClasses.h"

MK_DEFINIR_CLASSE(TCustomParametre, TObjetSerialisable, nullptr)
MK_DEFINIR_CLASSE(TInstanciateurParametre, TCustomInstanciateur, nullptr)
MK_DEFINIR_CLASSE(TAvecMetaInfoTypeDonnee, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TAvecClasseParametre, TObjetInterfacable, nullptr)

// ------------------------------------------------------- TCustomParametre

TCustomParametre::TCustomParametre(bool ALiberationAuto) : TObjetSerialisable(ALiberationAuto) {}

TCustomParametre::TCustomParametre(const Chaine& ANom, bool ALiberationAuto)
    : TObjetSerialisable(ALiberationAuto), FNom(ANom) {}

TCustomParametre::~TCustomParametre() { delete FTracable; }

bool TCustomParametre::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TCustomParametre, ICustomParametre, IFSElements, ITracable>(this, AIID, AObj) ||
         TObjetSerialisable::ChercherInterface(AIID, AObj);
}

Chaine TCustomParametre::GetNom() { return FNom; }

TCustomParametre* TCustomParametre::GetObjet() { return this; }

void TCustomParametre::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  AFormatter->WriteByte(0);
  AFormatter->WriteString(FNom);
  AFormatter->WriteBoolean(FLibererValeur);
  AFormatter->WriteInteger(FEtiquette);
  SerialiserValeur(AFormatter, AFormat);
}

void TCustomParametre::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  uint8_t version = 0;
  ExigerLecture(AFormatter->ReadByte(version));
  Chaine nom;
  ExigerLecture(AFormatter->ReadString(nom));
  Boolean liberer;
  ExigerLecture(AFormatter->ReadBoolean(liberer));
  int32_t etiquette = 0;
  ExigerLecture(AFormatter->ReadInteger(etiquette));
  // The value is read while the flag still says whether the value it
  // replaces was owned, so that an owned object is not lost.
  DeserialiserValeur(AFormatter, AFormat);
  FNom = nom;
  FLibererValeur = liberer;
  FEtiquette = etiquette;
}

void TCustomParametre::Serialiser(IFormatter* AFormatter, const TFSElements* AFormat) {
  SerialiserValeur(AFormatter, AFormat);
}

void TCustomParametre::Deserialiser(IFormatter* AFormatter, const TFSElements* AFormat) {
  DeserialiserValeur(AFormatter, AFormat);
}

void TCustomParametre::SerialiserValeur(IFormatter*, TypeClasseFormatSerialisation) { LeverErreurAbstraite(); }

void TCustomParametre::DeserialiserValeur(IFormatter*, TypeClasseFormatSerialisation) { LeverErreurAbstraite(); }

void TCustomParametre::Assigner(TCustomParametre* ASource) {
  FNom = ASource->FNom;
  FLibererValeur = ASource->FLibererValeur;
}

Chaine TCustomParametre::TracerAttributs(TCustomTraceur*) { return Chaine(); }

Chaine TCustomParametre::TracerContenu(bool, TCustomTraceur*) { return Chaine(); }

Chaine TCustomParametre::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return Chaine();
  return TracerParagrapheClasse(ATraceur, ClassName(), [&](TCustomTraceur* ATraceurUtilise) {
    Chaine contenu = TracerAttributs(ATraceurUtilise);
    return contenu + TracerContenu(AComplet, ATraceurUtilise);
  });
}

Chaine TCustomParametre::TracerDefaut() {
  if (!GetTraceActive()) return Chaine();
  return Tracer(false, nullptr);
}

TCustomTracable* TCustomParametre::Tracable() const {
  if (FTracable == nullptr)
    FTracable = new TCustomTracable(const_cast<TCustomParametre*>(this)->CommeInterface());
  return FTracable;
}

bool TCustomParametre::GetTraceActive() const { return Tracable()->GetTraceActive(); }

void TCustomParametre::SetTraceActive(bool AValeur) { Tracable()->SetTraceActive(AValeur); }

Chaine TCustomParametre::TracerContenu(TCustomTraceur* ATraceur) { return TracerAttributs(ATraceur); }

Chaine TCustomParametre::TracerComplement(bool AAvecDetails, TCustomTraceur* ATraceur) {
  return TracerContenu(AAvecDetails, ATraceur);
}

Chaine TCustomParametre::Description() { return TracerDefaut(); }

IPtr<IMetaInfoClasse> TCustomParametre::DeclarerMetaInfoClasseParametre(TClass AClasse, TCreationParametre ACreation,
                                                                        TDeclarationMetaInfoTypeDonnee ADeclarer) {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> metaInfo;
  TSingletonMetaInfo::GetMetaInfoClasse(AClasse, metaInfo);
  if (!metaInfo) return metaInfo;
  if (!Supports<IInstanciateur>(metaInfo)) DeclarerInstanciateurs(AClasse, ACreation, metaInfo.get());
  if (!Supports<IAvecMetaInfoTypeDonnee>(metaInfo)) LierMetaInfoTypeDonnee(metaInfo.get(), ADeclarer());
  return metaInfo;
}

void TCustomParametre::DeclarerInstanciateurs(TClass AClasse, TCreationParametre ACreation,
                                              IMetaInfoClasse* AMetaInfo) {
  // Each is held while it is attached: a refused extension is freed on the
  // way out.
  const IPtr<TInstanciateurParametre> instanciateur(new TInstanciateurParametre(AClasse, ACreation));
  AMetaInfo->AjouterExtension(IInstanciateur::IID, instanciateur.get());
  const IPtr<TInstanciateurParametre> instanciateurParametre(new TInstanciateurParametre(AClasse, ACreation));
  AMetaInfo->AjouterExtension(IInstanciateurParametre::IID, instanciateurParametre.get());
}

void TCustomParametre::LierMetaInfoTypeDonnee(IMetaInfo* AMetaInfoClasse, const IPtr<IMetaInfo>& AMetaInfoTypeDonnee) {
  if (AMetaInfoClasse == nullptr || Supports<IAvecMetaInfoTypeDonnee>(static_cast<IInterface*>(AMetaInfoClasse)))
    return;
  const IPtr<TAvecMetaInfoTypeDonnee> avecType(new TAvecMetaInfoTypeDonnee(AMetaInfoTypeDonnee, AMetaInfoClasse));
  AMetaInfoClasse->AjouterExtension(IAvecMetaInfoTypeDonnee::IID, avecType.get());
  // The first parameter class declared for a value type stays its class.
  if (!AMetaInfoTypeDonnee || Supports<IAvecClasseParametre>(AMetaInfoTypeDonnee)) return;
  const IPtr<TAvecClasseParametre> avecClasse(new TAvecClasseParametre(AMetaInfoClasse));
  AMetaInfoTypeDonnee->AjouterExtension(IAvecClasseParametre::IID, avecClasse.get());
}

// ------------------------------------------------ TInstanciateurParametre

TInstanciateurParametre::TInstanciateurParametre(TClass AClasse, TCreationParametre ACreation)
    : TCustomInstanciateur(AClasse), FCreation(ACreation) {}

bool TInstanciateurParametre::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInstanciateurParametre, IInstanciateurParametre>(this, AIID, AObj) ||
         TCustomInstanciateur::ChercherInterface(AIID, AObj);
}

TObject* TInstanciateurParametre::Instancier() { return FCreation(Chaine(), true); }

void TInstanciateurParametre::InstancierParametre(const Chaine& ANom, IPtr<ICustomParametre>& AParametre) {
  AParametre = FCreation(ANom, true);
}

// ------------------------------------------------ TAvecMetaInfoTypeDonnee

TAvecMetaInfoTypeDonnee::TAvecMetaInfoTypeDonnee(const IPtr<IMetaInfo>& AMetaInfoTypeDonnee,
                                                 IMetaInfo* AMetaInfoClasse)
    : TObjetInterfacable(true), FMetaInfoTypeDonnee(AMetaInfoTypeDonnee), FMetaInfoClasse(AMetaInfoClasse) {}

TAvecMetaInfoTypeDonnee::~TAvecMetaInfoTypeDonnee() {
  // The entry holding this extension is going: a reverse link to it would
  // point to freed memory.
  if (!FMetaInfoTypeDonnee) return;
  const IPtr<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(FMetaInfoTypeDonnee);
  auto* avecClasse = dynamic_cast<TAvecClasseParametre*>(lien.get());
  if (avecClasse != nullptr && avecClasse->MetaInfoClasseParametre() == FMetaInfoClasse)
    avecClasse->SetMetaInfoClasseParametre(nullptr);
}

bool TAvecMetaInfoTypeDonnee::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TAvecMetaInfoTypeDonnee, IAvecMetaInfoTypeDonnee>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TAvecMetaInfoTypeDonnee::GetMetaInfoTypeDonnee(IPtr<IMetaInfo>& AMetaInfo) { AMetaInfo = FMetaInfoTypeDonnee; }

void TAvecMetaInfoTypeDonnee::SetMetaInfoTypeDonnee(const IPtr<IMetaInfo>& AMetaInfo) {
  FMetaInfoTypeDonnee = AMetaInfo;
}

// --------------------------------------------------- TAvecClasseParametre

TAvecClasseParametre::TAvecClasseParametre(IMetaInfo* AMetaInfoClasseParametre)
    : TObjetInterfacable(true), FMetaInfoClasseParametre(AMetaInfoClasseParametre) {}

bool TAvecClasseParametre::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TAvecClasseParametre, IAvecClasseParametre>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TAvecClasseParametre::GetMetaInfoClasseParametre(IPtr<IMetaInfo>& AMetaInfo) {
  AMetaInfo = FMetaInfoClasseParametre;
}

void TAvecClasseParametre::SetMetaInfoClasseParametre(IMetaInfo* AMetaInfo) { FMetaInfoClasseParametre = AMetaInfo; }

void TAvecClasseParametre::ConfirmerClasseParametre(TClass) {}
