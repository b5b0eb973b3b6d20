#include "queries/Requetes_AuthentifiantInspecteur.h"

#include "queries/OutilsAuthentifiant.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"

MK_DEFINIR_CLASSE(TRequetesAuthentifiantInspecteur, TRequetesAuthentifiant, nullptr)

TRequetesAuthentifiantInspecteur::TRequetesAuthentifiantInspecteur(TXiAuthentifiant* AAuthentifiants,
                                                                   TXiInspecteurPedagogique* AInspecteurs)
    : TRequetesAuthentifiant(AAuthentifiants, GConnex_Academie), FInspecteurs(AInspecteurs) {}

uint32_t TRequetesAuthentifiantInspecteur::NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu,
                                                                        TypeGenreAuthentifiant AGenre) {
  return authentifiants::NumeroAuthentifiantDeFiche(RecordSiExiste(*FInspecteurs, ANumeroIndividu), AGenre);
}

uint32_t TRequetesAuthentifiantInspecteur::IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                                  TypeGenreAuthentifiant AGenre) {
  return authentifiants::IndividuDAuthentifiant(*FInspecteurs, ANumeroAuthentifiant, AGenre,
                                                &TXiInspecteurPedagogique::GetInspecteursDAuthentifiant,
                                                &TXiInspecteurPedagogique::GetInspecteursDAuthentifiantENT,
                                                &TXiInspecteurPedagogique::GetInspecteursDAuthentifiantCAS);
}

void TRequetesAuthentifiantInspecteur::NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom, Chaine& APrenom) {
  TypeInspecteurPedagogique individu;
  FInspecteurs->LireArticle(ANumeroIndividu, individu);
  ANom = individu.Nom;
  APrenom = individu.Prenom;
}
