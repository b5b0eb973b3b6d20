#include "services/school-life/ImplServiceTrv_MotifAbsenceRessource.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"

MK_DEFINIR_MEMBRE_MOTIFS_ET_NATURES(TServiceMotifAbsenceRessource, IServiceMotifAbsenceRessource,
                                    DescriptionServiceMotifAbsenceRessource, MotifAbsenceRessource)

TXiMotifAbsenceRessource& TServiceMotifAbsenceRessource::Xi() const { return *BaseTrv().XiMotifAbsenceRessource(); }

void TServiceMotifAbsenceRessource::CreerSurModele(TypeMotifAbsenceRessource& AMotifAbsence, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AMotifAbsence);
}

void TServiceMotifAbsenceRessource::Creer(int32_t ACouleurMotif, const TypeTableauStatutsMotifs& AStatutMotif,
                                          const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeMotifAbsenceRessource& AMotif) {
    AMotif.CouleurMotif = ACouleurMotif;
    AMotif.StatutMotif = AStatutMotif;
    AMotif.Libelle = ALibelle;
  });
}

void TServiceMotifAbsenceRessource::ModifierStatutMotifDeGenre(uint32_t ANumeroMotifAbsenceRessource,
                                                               TypeGenreRessource AGenre,
                                                               TypeStatutMotif AStatutMotif) {
  ModificationSansControle(Xi(), ANumeroMotifAbsenceRessource, [&](TypeMotifAbsenceRessource& AMotif) {
    const auto statut = [&](TypeGenreRessource AGenreRessource) -> TypeStatutMotif& {
      return AMotif.StatutMotif[static_cast<size_t>(AGenreRessource)];
    };
    statut(AGenre) = AStatutMotif;
    // A class's absence is that of its groups and parts too.
    if (AGenre == TypeGenreRessource::Classe) {
      statut(TypeGenreRessource::Groupe) = AStatutMotif;
      statut(TypeGenreRessource::PartieDivision) = AStatutMotif;
    }
  });
}

void TServiceMotifAbsenceRessource::ModifierLibelle(uint32_t ANumeroMotifAbsenceRessource, const Chaine& ALibelle) {
  VerifierChangement(ChangementProtege::Libelle, ANumeroMotifAbsenceRessource);
  ModificationChampSansControle(Xi(), ANumeroMotifAbsenceRessource, &TypeMotifAbsenceRessource::Libelle, ALibelle);
}

void TServiceMotifAbsenceRessource::Supprimer(uint32_t ANumeroMotifAbsenceRessource) {
  SuppressionMembre(ANumeroMotifAbsenceRessource);
}

IPtr<IResultat> TServiceMotifAbsenceRessource::SupprimerTableau(TOpenArray<uint32_t> ATableauMotifs,
                                                                TypeOptionOperationTableau AOption) {
  return SuppressionTableau(ATableauMotifs, AOption);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_MotifAbsenceRessource_Operations.inc"
