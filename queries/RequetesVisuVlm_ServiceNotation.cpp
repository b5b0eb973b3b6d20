#include "queries/RequetesVisuVlm_ServiceNotation.h"

#include "platform/Chaines.h"
#include "queries/RequetesVisu_Professeur.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"

MK_DEFINIR_CLASSE(TRequetesVisuServiceNotation, TRequetesVisu, nullptr)

TRequetesVisuServiceNotation::TRequetesVisuServiceNotation(TXiService* AServices, TXiMatiere* AMatieres,
                                                           TXiSousMatiere* ASousMatieres,
                                                           TRequetesVisuProfesseur* ARequetesVisuProfesseur)
    : FServices(AServices),
      FMatieres(AMatieres),
      FSousMatieres(ASousMatieres),
      FRequetesVisuProfesseur(ARequetesVisuProfesseur) {}

Chaine TRequetesVisuServiceNotation::LibelleMatiereService(uint32_t ANumeroService) const {
  const TypeService* service = RecordSiExiste(*FServices, ANumeroService);
  if (service == nullptr) return Chaine();
  // A sub-subject service's NumeroMatiere designates its sub-subject.
  if (service->GenreService == GS_Matiere) return Trim(FMatieres->GetLibelle(service->NumeroMatiere));
  const TypeSousMatiere* sousMatiere = RecordSiExiste(*FSousMatieres, service->NumeroMatiere);
  return sousMatiere != nullptr ? Trim(sousMatiere->Libelle) : Chaine();
}

void TRequetesVisuServiceNotation::ProfesseursService(uint32_t ANumeroService, bool ACoEnseignement,
                                                      TypeModeNomEtPrenom AMode, const Chaine& ASeparateur,
                                                      Chaine& ATexte) const {
  ATexte.clear();
  const TDynArray<uint32_t> professeurs =
      FServices->NumerosProfesseursCoEnseignement(ANumeroService, ACoEnseignement).VersTableau();
  if (professeurs.Length() == 0) return;
  FRequetesVisuProfesseur->ListeNomsProfesseurs(professeurs, professeurs.Length() - 1, AMode, ASeparateur, false,
                                                false, ATexte);
}

void TRequetesVisuServiceNotation::LibelleEtProfesseursService(uint32_t ANumeroService, const Chaine& ASeparateur,
                                                               TypeModeNomEtPrenom AMode, Chaine& ATexte) const {
  Chaine professeurs;
  ProfesseursService(ANumeroService, true, AMode, u"/", professeurs);
  ATexte = Trim(LibelleMatiereService(ANumeroService) + ASeparateur + professeurs);
}
