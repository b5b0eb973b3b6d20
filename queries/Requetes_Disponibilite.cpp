#include "queries/Requetes_Disponibilite.h"

#include "queries/Requetes_Domaines.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/timetable/TableTrv_RelationSalles.h"

MK_DEFINIR_CLASSE(TRequetesDisponibilite, TRequetesXi, nullptr)

TRequetesDisponibilite::TRequetesDisponibilite(TXiProfesseur* AProfesseurs, TXiClasse* AClasses, TXiSalle* ASalles,
                                               TXiCours* ACours, TXiDisponibilite* ADisponibilites,
                                               TXiPartieDeClasse* APartiesDeClasse, TXiRelationSalles* ARelationsSalles,
                                               TParametresAnnee* AParametresAnnee, TRequetesDomaines* ARequetesDomaines)
    : FProfesseurs(AProfesseurs),
      FClasses(AClasses),
      FSalles(ASalles),
      FCours(ACours),
      FDisponibilites(ADisponibilites),
      FPartiesDeClasse(APartiesDeClasse),
      FRelationsSalles(ARelationsSalles),
      FParametresAnnee(AParametresAnnee),
      FRequetesDomaines(ARequetesDomaines) {}

bool TRequetesDisponibilite::EstDisponibiliteDifferencieeAB(uint32_t ADispo, uint32_t ACalendrier) {
  const TypeDisponibilite* dispo = RecordSiExiste(*FDisponibilites, ADispo);
  if (dispo == nullptr || dispo->GenreArticle == GA_Cours) return false;
  const TypeDomaine semaines = dispo->DomaineDisponibilite;
  const TypeDomaine a = FParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1) * DomaineComplet;
  const TypeDomaine b = FParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2) * DomaineComplet;
  const TypeDomaine dansA = semaines * a;
  const TypeDomaine dansB = semaines * b;
  if (ACalendrier == 0) {
    if (dansA == a) return false;
    return !(dansB == b);
  }
  const TypeDomaine etendu = FRequetesDomaines->EtendreAuxPeriodes(semaines, ACalendrier);
  return !(dansA == a) && !(dansB == b) && !(etendu * a == dansA) && !(etendu * b == dansB);
}

void TRequetesDisponibilite::DisponibilitesDifferencieesAB(TypeGenreArticleDispo AGenreArticle, uint32_t ANumero,
                                                           uint32_t ACalendrier, bool AToutes,
                                                           const TypeDomaine& ADomaine, TypeListeCardinal& ADispos) {
  ADispos.Vider();
  const TypeListeCardinal dispos =
      AToutes ? FDisponibilites->NumerosDisponibilitesDArticle(ANumero, AGenreArticle)
              : FDisponibilites->NumerosDisponibilitesDArticleDansDomaine(ANumero, AGenreArticle, ADomaine);
  for (int32_t i = 0; i < dispos.Count(); ++i)
    if (EstDisponibiliteDifferencieeAB(dispos.Element(i), ACalendrier)) ADispos.Ajouter(dispos.Element(i));
}

TypeGenreRessourceEtNumero TRequetesDisponibilite::RessourcePorteuse(TypeGenreRessource AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case TypeGenreRessource::PartieDivision: {
      const TypePartieDeClasse* partie = RecordSiExiste(*FPartiesDeClasse, ANumero);
      if (partie != nullptr) return CreerGenreRessourceEtNumero(TypeGenreRessource::Classe, partie->NumeroClasse);
      break;
    }
    case TypeGenreRessource::Salle: {
      const uint32_t sommet = FRelationsSalles->NumeroGroupeRacineDeSalle(ANumero);
      if (sommet != 0) return CreerGenreRessourceEtNumero(TypeGenreRessource::Salle, sommet);
      break;
    }
    default:
      break;
  }
  return CreerGenreRessourceEtNumero(AGenre, ANumero);
}
