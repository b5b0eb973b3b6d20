#include "queries/Requetes_AuthentifiantInspecteur.h"

#include "tables/reference/ModeleTableTrv.h"
#include "tables/reference/TableTrv_Authentifiant.h"
#include "tables/reference/TableTrv_InspecteurPedagogique.h"

MK_DEFINIR_CLASSE(TRequetesAuthentifiantInspecteur, TRequetesAuthentifiant, nullptr)

TRequetesAuthentifiantInspecteur::TRequetesAuthentifiantInspecteur(TXiAuthentifiant* AAuthentifiants,
                                                                   TXiInspecteurPedagogique* AInspecteurs)
    : TRequetesAuthentifiant(AAuthentifiants, GConnex_Academie), FInspecteurs(AInspecteurs) {}

uint32_t TRequetesAuthentifiantInspecteur::NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu,
                                                                        TypeGenreAuthentifiant AGenre) {
  const TypeInspecteurPedagogique* individu = RecordSiExiste(*FInspecteurs, ANumeroIndividu);
  if (individu == nullptr) return 0;
  switch (AGenre) {
    case GAut_Tarvik:
      return individu->NumeroAuthentifiant;
    case GAut_ENT:
      return individu->NumeroAuthentifiantENT;
    case GAut_CAS:
      return individu->NumeroAuthentifiantCAS;
    default:
      return 0;
  }
  return 0;
}

uint32_t TRequetesAuthentifiantInspecteur::IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                                  TypeGenreAuthentifiant AGenre) {
  TypeListeCardinal individus;
  switch (AGenre) {
    case GAut_Tarvik:
      individus = FInspecteurs->GetInspecteursDAuthentifiant(ANumeroAuthentifiant);
      break;
    case GAut_ENT:
      individus = FInspecteurs->GetInspecteursDAuthentifiantENT(ANumeroAuthentifiant);
      break;
    case GAut_CAS:
      individus = FInspecteurs->GetInspecteursDAuthentifiantCAS(ANumeroAuthentifiant);
      break;
    default:
      return 0;
  }
  // A credential shared by several people designates none of them.
  return individus.Count() == 1 ? individus.Element(0) : 0;
}

void TRequetesAuthentifiantInspecteur::NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom, Chaine& APrenom) {
  TypeInspecteurPedagogique individu;
  FInspecteurs->LireArticle(ANumeroIndividu, individu);
  ANom = individu.Nom;
  APrenom = individu.Prenom;
}
