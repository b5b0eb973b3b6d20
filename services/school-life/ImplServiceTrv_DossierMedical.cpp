#include "services/school-life/ImplServiceTrv_DossierMedical.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_RelationDossierInfoMedical.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/teaching/TableTrv_RelationDossierInfoMedical.h"

MK_DEFINIR_CADRE_SERVICE(TServiceDossierMedical, IServiceDossierMedical, DescriptionServiceDossierMedical,
                         cMasqueClientsTrvEtVlm)

TXiDossierMedical& TServiceDossierMedical::Xi() const { return *BaseTrv().XiDossierMedical(); }

void TServiceDossierMedical::CreerSurModele(TypeDossierMedical& ADossierMedical, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ADossierMedical);
}

void TServiceDossierMedical::Creer(const Chaine& ANomMedecin, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeDossierMedical& ADossier) { ADossier.NomMedecin = ANomMedecin; });
}

void TServiceDossierMedical::ModifierNomMedecin(uint32_t ANumeroDossierMedical, const Chaine& ANomMedecin) {
  ModificationChampSansControle(Xi(), ANumeroDossierMedical, &TypeDossierMedical::NomMedecin, ANomMedecin);
}

void TServiceDossierMedical::ModifierTelephoneMedecin(uint32_t ANumeroDossierMedical, const Chaine& ATelephoneMedecin) {
  ModificationChampSansControle(Xi(), ANumeroDossierMedical, &TypeDossierMedical::TelephoneMedecin, ATelephoneMedecin);
}

void TServiceDossierMedical::ModifierHospitalisationAutorise(uint32_t ANumeroDossierMedical,
                                                             bool AHospitatlisationAutorise) {
  ModificationChampSansControle(Xi(), ANumeroDossierMedical, &TypeDossierMedical::HospitatlisationAutorise,
                                Boolean(AHospitatlisationAutorise));
}

void TServiceDossierMedical::ModifierCommentaire(uint32_t ANumeroDossierMedical, const Chaine& ACommentaire) {
  ModificationChampSansControle(Xi(), ANumeroDossierMedical, &TypeDossierMedical::Commentaire, ACommentaire);
}

void TServiceDossierMedical::ModifierCommentaireParent(uint32_t ANumeroDossierMedical,
                                                       const Chaine& ACommentaireParent) {
  ModificationChampSansControle(Xi(), ANumeroDossierMedical, &TypeDossierMedical::CommentaireParent,
                                ACommentaireParent);
}

void TServiceDossierMedical::Supprimer(uint32_t ANumeroDossierMedical) {
  const uint32_t dossier = ANumeroDossierMedical;
  SuppressionEnCascade(Xi(), dossier, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    TCardinalDynArray relations;
    base.XiRelationDossierInfoMedical()->NumerosRelationsDeDossierMedical(dossier, relations);
    Service<IServiceRelationDossierInfoMedical>()->SupprimerTableau(relations, OOT_AnnulerSiErreur);
    const TypeListeCardinal eleves = base.XiEleve()->GetElevesDeDossierMedical(dossier);
    if (eleves.Count() == 0) return;
    const IPtr<IServiceEleve> service = Service<IServiceEleve>();
    for (const uint32_t eleve : eleves.VersTableau()) service->ModifierDossierMedical(eleve, 0);
  });
}

IPtr<IResultat> TServiceDossierMedical::SupprimerTableau(TOpenArray<uint32_t> ATableauDossiersMedicaux,
                                                         TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauDossiersMedicaux, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
