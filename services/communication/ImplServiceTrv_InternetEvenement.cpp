#include "services/communication/ImplServiceTrv_InternetEvenement.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "tables/reference/TableTrv_InternetEvenement.h"
#include "tables/reference/TableTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/reference/TableTrv_InternetRelationEvenementPublic.h"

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

void TServiceInternetEvenement::ModifierTitre(uint32_t ANumeroInternetEvenement, const Chaine& ATitre) {
  ModificationChampSansControle(Xi(), ANumeroInternetEvenement, &TypeInternetEvenement::Titre, ATitre);
}

void TServiceInternetEvenement::ModifierDateDeDebut(uint32_t ANumeroInternetEvenement, TDateTime ADateDeDebut) {
  ModificationChampSansControle(Xi(), ANumeroInternetEvenement, &TypeInternetEvenement::DateDeDebut, ADateDeDebut);
}

void TServiceInternetEvenement::ModifierDateDeFin(uint32_t ANumeroInternetEvenement, TDateTime ADateDeFin) {
  ModificationChampSansControle(Xi(), ANumeroInternetEvenement, &TypeInternetEvenement::DateDeFin, ADateDeFin);
}

void TServiceInternetEvenement::ModifierHeureDeDebut(uint32_t ANumeroInternetEvenement, TDateTime AHeureDeDebut) {
  ModificationChampSansControle(Xi(), ANumeroInternetEvenement, &TypeInternetEvenement::HeureDeDebut, AHeureDeDebut);
}

void TServiceInternetEvenement::ModifierHeureDeFin(uint32_t ANumeroInternetEvenement, TDateTime AHeureDeFin) {
  ModificationChampSansControle(Xi(), ANumeroInternetEvenement, &TypeInternetEvenement::HeureDeFin, AHeureDeFin);
}

void TServiceInternetEvenement::ModifierSansHoraire(uint32_t ANumeroInternetEvenement, bool ASansHoraire) {
  ModificationChampSansControle(Xi(), ANumeroInternetEvenement, &TypeInternetEvenement::SansHoraire,
                                Boolean(ASansHoraire));
}

void TServiceInternetEvenement::ModifierCouleur(uint32_t ANumeroInternetEvenement, int32_t ACouleur) {
  ModificationChampSansControle(Xi(), ANumeroInternetEvenement, &TypeInternetEvenement::Couleur, ACouleur);
}

void TServiceInternetEvenement::ModifierCommentaire(uint32_t ANumeroInternetEvenement, const Chaine& ACommentaire) {
  ModificationChampSansControle(Xi(), ANumeroInternetEvenement, &TypeInternetEvenement::Commentaire, ACommentaire);
}

void TServiceInternetEvenement::ModifierListePublics(uint32_t ANumeroInternetEvenement,
                                                     TypeListeInternetPublics AListePublics) {
  ModificationChampSansControle(Xi(), ANumeroInternetEvenement, &TypeInternetEvenement::ListePublics, AListePublics);
}

void TServiceInternetEvenement::ModifierPublie(uint32_t ANumeroInternetEvenement, bool APublie) {
  ModificationChampSansControle(Xi(), ANumeroInternetEvenement, &TypeInternetEvenement::Publie, Boolean(APublie));
}

void TServiceInternetEvenement::ModifierIndividu(uint32_t ANumeroInternetEvenement, TypeGenreIndividu AGenreIndividu,
                                                 uint32_t ANumeroIndividu) {
  Modification(Xi(), ANumeroInternetEvenement, [&](TypeInternetEvenement& AEvenement) {
    AEvenement.GenreIndividu = AGenreIndividu;
    AEvenement.NumeroIndividu = ANumeroIndividu;
  });
}

void TServiceInternetEvenement::ModifierVerrouille(uint32_t ANumeroInternetEvenement, bool AVerrouille) {
  ModificationChamp(Xi(), ANumeroInternetEvenement, &TypeInternetEvenement::Verrouille, Boolean(AVerrouille));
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

IPtr<IResultat> TServiceInternetEvenement::SupprimerTableau(TOpenArray<uint32_t> ATableauInternetEvenements,
                                                            TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauInternetEvenements, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
