#include "link/ResultatsServices.h"

#include "datacore/FormesCommandeModification.h"
#include "foundation/OutilsSerialisation.h"
#include "link/RessourcesLien.h"
#include "link/ResultatBaseTrv.h"
#include "platform/Format.h"

MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase,
                                       new TResultatBaseAnnulationTraitementAvecErreur())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatBaseAnnulationTraitementSansErreur, TResultat,
                                       new TResultatBaseAnnulationTraitementSansErreur())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur,
                                       new TResultatBaseDroitsInsuffisants())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatBaseContexteIncorrect, TResultat, new TResultatBaseContexteIncorrect())

#define MK_DEFINIR_RESULTAT_SERVICE(T, Base, TEXTE)                             \
  MK_DEFINIR_OBJET_SERIALISABLE_CREATION(T, Base, new T())                      \
  Chaine T::GetMessage() { return LoadResString(TEXTE); }

MK_DEFINIR_RESULTAT_SERVICE(TResultatBaseSuppressionElementImpossible, TResultatBase,
                            rsLienSuppressionElementImpossible)
MK_DEFINIR_RESULTAT_SERVICE(TResultatBaseModificationElementImpossible, TResultatBase,
                            rsLienModificationElementImpossible)
MK_DEFINIR_RESULTAT_SERVICE(TResultatBaseModificationElementParDefautImpossible, TResultatBase,
                            rsLienModificationElementParDefautImpossible)
MK_DEFINIR_RESULTAT_SERVICE(TResultatLettreOriginaleInexistante, TResultatBase, rsLienLettreOriginaleInexistante)
MK_DEFINIR_RESULTAT_SERVICE(TResultatRepertoireLettresOriginalesInexistant, TResultatBase,
                            rsLienRepertoireLettresOriginalesInexistant)
MK_DEFINIR_RESULTAT_SERVICE(TResultatBaseLoginDejaUtilise, TResultatBase, rsLienLoginDejaUtilise)
MK_DEFINIR_RESULTAT_SERVICE(TResultatErreurFichierPhoto, TResultat, rsLienErreurFichierPhoto)
MK_DEFINIR_RESULTAT_SERVICE(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau,
                            rsLienSuppressionTableauPartielle)
MK_DEFINIR_RESULTAT_SERVICE(TResultatBaseModificationTableauPartielle, TResultatOperationTableau,
                            rsLienModificationTableauPartielle)
MK_DEFINIR_RESULTAT_SERVICE(TResultatBaseCreationTableauPartielle, TResultatOperationTableau,
                            rsLienCreationTableauPartielle)

#undef MK_DEFINIR_RESULTAT_SERVICE

Chaine TResultatBaseAnnulationTraitementAvecErreur::GetMessage() {
  return LoadResString(rsLienAnnulationTraitementAvecErreur);
}

Chaine TResultatBaseAnnulationTraitementSansErreur::GetMessage() {
  return LoadResString(rsLienAnnulationTraitementSansErreur);
}

Chaine TResultatBaseDroitsInsuffisants::GetMessage() { return LoadResString(rsLienDroitsInsuffisants); }

bool TResultatBaseDroitsInsuffisants::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TResultatBaseDroitsInsuffisants, IResultatDroitsInsuffisant>(this, AIID, AObj) ||
         TResultatBaseAnnulationTraitementAvecErreur::ChercherInterface(AIID, AObj);
}

Chaine TResultatBaseContexteIncorrect::GetMessage() { return LoadResString(rsLienContexteIncorrect); }

namespace ResultatBase {

namespace {

template <class T>
void CreerResultatTableau(bool ATolerant, IPtr<IResultat>& AResultat) {
  auto* resultat = new T();
  AResultat = IPtr<IResultat>(static_cast<IResultat*>(resultat));
  resultat->SetToleranceArticlesAbsents(ATolerant);
}

}  // namespace

void CreerResultatSuppressionTableauPartielle(bool ATolerant, IPtr<IResultat>& AResultat) {
  CreerResultatTableau<TResultatBaseSuppressionTableauPartielle>(ATolerant, AResultat);
}

void CreerResultatModificationTableauPartielle(bool ATolerant, IPtr<IResultat>& AResultat) {
  CreerResultatTableau<TResultatBaseModificationTableauPartielle>(ATolerant, AResultat);
}

void CreerResultatCreationTableauPartielle(bool ATolerant, IPtr<IResultat>& AResultat) {
  CreerResultatTableau<TResultatBaseCreationTableauPartielle>(ATolerant, AResultat);
}

}  // namespace ResultatBase

// ------------------------------------------------------------- exceptions

MK_DEFINIR_EXCEPTION_SERIALISABLE(EArgumentInvalide, EExceptionSerialisable)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EEtapeRefusee, EExceptionSerialisable)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EOperationNonApplicable, EExceptionSerialisable)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EContenuArticleAvecRefInvalide, EExceptionSerialisable)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EReferenceInvalide, EExceptionSerialisable)

namespace {

Chaine NomClasseXi(TClass AClasse) { return AClasse != nullptr ? Chaine(AClasse->Nom) : Chaine(); }

}  // namespace

EContenuArticleAvecRefInvalide::EContenuArticleAvecRefInvalide(TClass AClasseXi)
    : EExceptionSerialisable(Format(LoadResString(rsLienArticleAvecReferencesInvalides), {NomClasseXi(AClasseXi)})),
      FClasseXi(AClasseXi) {}

EContenuArticleAvecRefInvalide::EContenuArticleAvecRefInvalide(TClass AClasseXi, const Chaine& AMessage)
    : EExceptionSerialisable(AMessage), FClasseXi(AClasseXi) {}

void EContenuArticleAvecRefInvalide::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  EExceptionSerialisable::Serialiser(AFormatter, AFormat);
  FormesCommandeModification::VerifierEcriture(AFormatter->WriteClass(FClasseXi));
}

void EContenuArticleAvecRefInvalide::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  EExceptionSerialisable::Deserialiser(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadClass(FClasseXi));
}

EReferenceInvalide::EReferenceInvalide(TClass AClasseXi, uint32_t ANumero, const Chaine& APrefixe)
    : EExceptionSerialisable(
          Format(LoadResString(rsLienReferenceInvalide), {NomClasseXi(AClasseXi), ANumero, APrefixe})),
      FClasseXi(AClasseXi),
      FNumero(ANumero) {}

EReferenceInvalide::EReferenceInvalide(TClass AClasseXi, const Chaine& AMessage)
    : EExceptionSerialisable(AMessage), FClasseXi(AClasseXi) {}

void EReferenceInvalide::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  EExceptionSerialisable::Serialiser(AFormatter, AFormat);
  FormesCommandeModification::VerifierEcriture(AFormatter->WriteClass(FClasseXi));
  FormesCommandeModification::VerifierEcriture(AFormatter->WriteCardinal(FNumero));
}

void EReferenceInvalide::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  EExceptionSerialisable::Deserialiser(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadClass(FClasseXi));
  ExigerLecture(AFormatter->ReadCardinal(FNumero));
}

// ----------------------------------------------------------------- start

void DeclarerResultatsServices() {
  TResultatBaseAnnulationTraitementAvecErreur::GetMetaInfoClasse();
  TResultatBaseAnnulationTraitementSansErreur::GetMetaInfoClasse();
  TResultatBaseDroitsInsuffisants::GetMetaInfoClasse();
  TResultatBaseSuppressionElementImpossible::GetMetaInfoClasse();
  TResultatBaseModificationElementImpossible::GetMetaInfoClasse();
  TResultatBaseModificationElementParDefautImpossible::GetMetaInfoClasse();
  TResultatLettreOriginaleInexistante::GetMetaInfoClasse();
  TResultatRepertoireLettresOriginalesInexistant::GetMetaInfoClasse();
  TResultatBaseLoginDejaUtilise::GetMetaInfoClasse();
  TResultatErreurFichierPhoto::GetMetaInfoClasse();
  TResultatBaseSuppressionTableauPartielle::GetMetaInfoClasse();
  TResultatBaseModificationTableauPartielle::GetMetaInfoClasse();
  TResultatBaseCreationTableauPartielle::GetMetaInfoClasse();
  TResultatBaseContexteIncorrect::GetMetaInfoClasse();
  EArgumentInvalide::DeclarerMetaInfoClasse();
  EContenuArticleAvecRefInvalide::DeclarerMetaInfoClasse();
  EReferenceInvalide::DeclarerMetaInfoClasse();
  EEtapeRefusee::DeclarerMetaInfoClasse();
  EOperationNonApplicable::DeclarerMetaInfoClasse();
  DeclarerResultatsBaseTrv();
}
