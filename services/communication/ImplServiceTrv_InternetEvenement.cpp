#include "services/communication/ImplServiceTrv_InternetEvenement.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"

MK_DEFINIR_CADRE_SERVICE(TServiceInternetEvenement, IServiceInternetEvenement, DescriptionServiceInternetEvenement,
                         cMasqueClientsTrvEtVlm)

TXiInternetEvenement& TServiceInternetEvenement::Xi() const { return *BaseTrv().XiInternetEvenement(); }

void TServiceInternetEvenement::CreerSurModele(TypeInternetEvenement& AInternetEvenement, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AInternetEvenement);
}

void TServiceInternetEvenement::Creer(const Chaine& ATitre, TDateTime ADateDeDebut, TDateTime ADateDeFin,
                                      TDateTime AHeureDeDebut, TDateTime AHeureDeFin, bool ASansHoraire,
                                      int32_t ACouleur, const Chaine& ACommentaire,
                                      TypeListeInternetPublics AListePublics, bool APublie,
                                      TypeGenreInternetEvenement AGenre, uint32_t AIdentQELSession,
                                      TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu, bool AVerrouille,
                                      uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeInternetEvenement& AEvenement) {
    AEvenement.Titre = ATitre;
    AEvenement.DateDeDebut = ADateDeDebut;
    AEvenement.DateDeFin = ADateDeFin;
    AEvenement.HeureDeDebut = AHeureDeDebut;
    AEvenement.HeureDeFin = AHeureDeFin;
    AEvenement.SansHoraire = ASansHoraire;
    AEvenement.Couleur = ACouleur;
    AEvenement.Commentaire = ACommentaire;
    AEvenement.ListePublics = AListePublics;
    AEvenement.Publie = APublie;
    AEvenement.Genre = AGenre;
    AEvenement.IdentQELSession = AIdentQELSession;
    AEvenement.GenreIndividu = AGenreIndividu;
    AEvenement.NumeroIndividu = ANumeroIndividu;
    AEvenement.Verrouille = AVerrouille;
  });
}

void TServiceInternetEvenement::ModifierIndividu(uint32_t ANumeroInternetEvenement, TypeGenreIndividu AGenreIndividu,
                                                 uint32_t ANumeroIndividu) {
  Modification(Xi(), ANumeroInternetEvenement, [&](TypeInternetEvenement& AEvenement) {
    AEvenement.GenreIndividu = AGenreIndividu;
    AEvenement.NumeroIndividu = ANumeroIndividu;
  });
}

void TServiceInternetEvenement::Supprimer(uint32_t ANumeroInternetEvenement) {
  SuppressionEnCascade(Xi(), ANumeroInternetEvenement, Controle::Existence, [&] {
    // Both with OOT_AnnulerSiErreur: the first relation that will not go
    // raises, and the whole deletion is undone.
    const TypeListeCardinal publics =
        BaseTrv().XiInternetRelationEvenementPublic()->NumerosRelationsDEvenement(ANumeroInternetEvenement);
    Service<IServiceInternetRelationEvenementPublic>()->SupprimerTableau(publics.VersTableau(), OOT_AnnulerSiErreur);
    const TypeListeCardinal documents =
        BaseTrv().XiInternetRelationEvenementDocJointEtablissement()->NumerosRelationsDEvenement(
            ANumeroInternetEvenement);
    Service<IServiceInternetRelationEvenementDocJointEtablissement>()->SupprimerTableau(documents.VersTableau(),
                                                                                        OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_InternetEvenement_Operations.inc"
