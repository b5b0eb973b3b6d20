#include "services/communication/ImplServiceTrv_InternetInfosDiverses.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetReponseQuest.h"
#include "tables/communication/TableTrv_InternetCategorie.h"
#include "tables/communication/TableTrv_InternetEnumere.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetReponseQuest.h"

MK_DEFINIR_CADRE_SERVICE(TServiceInternetInfosDiverses, IServiceInternetInfosDiverses,
                         DescriptionServiceInternetInfosDiverses, cMasqueClientsTrvEtVlm)

TXiInternetInfosDiverses& TServiceInternetInfosDiverses::Xi() const { return *BaseTrv().XiInternetInfosDiverses(); }

void TServiceInternetInfosDiverses::CreerSurModele(TypeInternetInfosDiverses& AInternetInfosDiverses,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AInternetInfosDiverses);
}

void TServiceInternetInfosDiverses::Creer(uint32_t ANumeroCategorie, uint32_t ANumeroEnumere, const Chaine& ATitre,
                                          const Chaine& ATitreQuestion, const Chaine& ASignataire,
                                          TypeGenreReponseInternetInfosDiverses AGenreReponse, TDateTime ADateCreation,
                                          TDateTime ADateDePublicationDebut, TDateTime ADateDePublicationFin,
                                          bool AInfoPubliee, const Chaine& ATexteQuestion, uint32_t ATailleReponse,
                                          TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                                          uint32_t& ANumeroCree) {
  BaseTrv().XiInternetCategorie()->VerifierArticleExiste(ANumeroCategorie, false);
  BaseTrv().XiInternetEnumere()->VerifierArticleExiste(ANumeroEnumere, true);
  // The publics stay empty: they are set apart, with the public relations.
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeInternetInfosDiverses& AInfo) {
    AInfo.NumeroCategorie = ANumeroCategorie;
    AInfo.NumeroEnumere = ANumeroEnumere;
    AInfo.Titre = ATitre;
    AInfo.TitreQuestion = ATitreQuestion;
    AInfo.Signataire = ASignataire;
    AInfo.GenreReponse = AGenreReponse;
    AInfo.DateCreation = ADateCreation;
    AInfo.DateDePublicationDebut = ADateDePublicationDebut;
    AInfo.DateDePublicationFin = ADateDePublicationFin;
    AInfo.InfoPubliee = AInfoPubliee;
    AInfo.TexteQuestion = ATexteQuestion;
    AInfo.TailleReponse = ATailleReponse;
    AInfo.GenreIndividu = AGenreIndividu;
    AInfo.NumeroIndividu = ANumeroIndividu;
  });
}

void TServiceInternetInfosDiverses::ModifierEnumere(uint32_t ANumeroInternetInfosDiverses, uint32_t ANumeroEnumere) {
  BaseTrv().XiInternetEnumere()->VerifierArticleExiste(ANumeroEnumere, true);
  ModificationChampSansControle(Xi(), ANumeroInternetInfosDiverses, &TypeInternetInfosDiverses::NumeroEnumere,
                                ANumeroEnumere);
}

void TServiceInternetInfosDiverses::ModifierCategorieActualite(uint32_t ANumeroInternetInfosDiverses,
                                                               uint32_t ANumeroCategorie) {
  BaseTrv().XiInternetCategorie()->VerifierArticleExiste(ANumeroCategorie, false);
  ModificationChampSansControle(Xi(), ANumeroInternetInfosDiverses, &TypeInternetInfosDiverses::NumeroCategorie,
                                ANumeroCategorie);
}

void TServiceInternetInfosDiverses::ModifierNumeroIndividu(uint32_t ANumeroInternetInfosDiverses,
                                                           TypeGenreIndividu AGenreIndividu,
                                                           uint32_t ANumeroIndividu) {
  Modification(Xi(), ANumeroInternetInfosDiverses, [&](TypeInternetInfosDiverses& AInfo) {
    AInfo.GenreIndividu = AGenreIndividu;
    AInfo.NumeroIndividu = ANumeroIndividu;
  });
}

void TServiceInternetInfosDiverses::Supprimer(uint32_t ANumeroInternetInfosDiverses) {
  SuppressionEnCascade(Xi(), ANumeroInternetInfosDiverses, Controle::Existence, [&] {
    // Each kind of row that names the item goes first, through its own
    // service: the table refuses to delete an item still named.
    Service<IServiceInternetRelationActualitePublic>()->SupprimerTableau(
        BaseTrv().XiInternetRelationActualitePublic()->NumerosRelationsDActualite(ANumeroInternetInfosDiverses)
            .VersTableau(),
        OOT_AnnulerSiErreur);
    Service<IServiceInternetRelationActualiteDocJointEtablissement>()->SupprimerTableau(
        BaseTrv()
            .XiInternetRelationActualiteDocJointEtablissement()
            ->NumerosRelationsDActualite(ANumeroInternetInfosDiverses)
            .VersTableau(),
        OOT_AnnulerSiErreur);
    const TypeListeCardinal reponses =
        BaseTrv().XiInternetReponseQuest()->NumerosReponsesDInfo(ANumeroInternetInfosDiverses);
    if (reponses.Count() == 0) return;
    IPtr<IServiceInternetReponseQuest> service = Service<IServiceInternetReponseQuest>();
    for (const uint32_t reponse : reponses.VersTableau()) service->Supprimer(reponse);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_InternetInfosDiverses_Operations.inc"
