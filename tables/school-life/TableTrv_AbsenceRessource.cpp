#include "tables/school-life/TableTrv_AbsenceRessource.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/common/UtilitaireTrv_ReferenceRessource.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"

MK_DEFINIR_CLASSE(TXiAbsenceRessource_Base, TXiClientServeur<TypeAbsenceRessource>, nullptr)
MK_DEFINIR_CLASSE(TXiAbsenceRessource, TXiAbsenceRessource_Base, nullptr)

namespace {

using G = TypeGenreRessource;

bool EstGenreCollectif(G AGenre) { return AGenre == G::Groupe || AGenre == G::Classe || AGenre == G::PartieDivision; }

}  // namespace

TXiAbsenceRessource_Base::TXiAbsenceRessource_Base(TXiClasse* AClasses, TXiMotifAbsenceRessource* AMotifs,
                                                   TXiPartieDeClasse* APartiesDeClasse, TXiProfesseur* AProfesseurs)
    : FClasses(AClasses), FMotifs(AMotifs), FPartiesDeClasse(APartiesDeClasse), FProfesseurs(AProfesseurs) {
  FIndexRessourceMotifDebut =
      DeclarerIndex(true, {u"GenreRessource", u"NumeroRessource", u"NumeroMotif", u"PlaceDebut"});
  FIndexRessourceDebutMotif =
      DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"PlaceDebut", u"NumeroMotif"});
  FIndexRessourceFin = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"PlaceFin"});
  FIndexGenreDebut = DeclarerIndex(false, {u"GenreRessource", u"PlaceDebut"});
  FIndexGenreFin = DeclarerIndex(false, {u"GenreRessource", u"PlaceFin"});
  FIndexMotif = DeclarerIndex(false, {u"NumeroMotif"});
}

void TXiAbsenceRessource_Base::DeclarerReferences() {
  TXiClientServeur<TypeAbsenceRessource>::DeclarerReferences();
  DeclarerReference(u"NumeroMotif", FMotifs, false);
  DeclarerReferenceRessource(this, u"NumeroRessource", u"GenreRessource", false);
}

void TXiAbsenceRessource_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeAbsenceRessource>::DeclarerValeursInterdites();
  // The empty rows exist once the base is read; 0 is refused anyway.
  if (FClasses != nullptr && FClasses->GetNumeroClasseVide() != 0)
    DeclarerValeurInterditePourGenre(this, u"NumeroRessource", static_cast<int64_t>(G::Classe),
                                     FClasses->GetNumeroClasseVide());
  if (FProfesseurs != nullptr && FProfesseurs->GetNumeroProfesseurVide() != 0)
    DeclarerValeurInterditePourGenre(this, u"NumeroRessource", static_cast<int64_t>(G::Professeur),
                                     FProfesseurs->GetNumeroProfesseurVide());
  if (FPartiesDeClasse != nullptr && FPartiesDeClasse->NumeroPartieDeClasseVide() != 0)
    DeclarerValeurInterditePourGenre(this, u"NumeroRessource", static_cast<int64_t>(G::PartieDivision),
                                     FPartiesDeClasse->NumeroPartieDeClasseVide());
}

TXiAbsenceRessource::TXiAbsenceRessource(TXiClasse* AClasses, TXiMotifAbsenceRessource* AMotifs,
                                         TXiPartieDeClasse* APartiesDeClasse, TXiProfesseur* AProfesseurs)
    : TXiAbsenceRessource_Base(AClasses, AMotifs, APartiesDeClasse, AProfesseurs) {}

TypeListeCardinal TXiAbsenceRessource::NumerosAbsencesDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre) {
  return ListeNumerosDeCle(FIndexRessourceFin, {AGenre, ANumeroRessource});
}

TypeListeCardinal TXiAbsenceRessource::NumerosAbsencesDeRessourceParDebut(uint32_t ANumeroRessource,
                                                                          TypeGenreRessource AGenre) {
  return ListeNumerosDeCle(FIndexRessourceDebutMotif, {AGenre, ANumeroRessource});
}

TypeListeCardinal TXiAbsenceRessource::NumerosAbsencesDeGenre(TypeGenreRessource AGenre) {
  return ListeNumerosDeCle(FIndexGenreDebut, {AGenre});
}

TypeListeCardinal TXiAbsenceRessource::NumerosAbsencesDeMotif(uint32_t AMotif) {
  return ListeNumerosDeCle(FIndexMotif, {AMotif});
}

bool TXiAbsenceRessource::CouvrePlaces(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin) {
  TypeAbsenceRessource absence;
  LireArticle(ANumero, absence);
  return absence.PlaceDebut <= APlaceDebut && absence.PlaceFin >= APlaceFin;
}

bool TXiAbsenceRessource::ChevauchePlaces(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin) {
  TypeAbsenceRessource absence;
  LireArticle(ANumero, absence);
  return absence.PlaceFin >= APlaceDebut && absence.PlaceDebut <= APlaceFin;
}

bool TXiAbsenceRessource::TrouverAbsenceSurPlace(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                 uint32_t& ANumero, uint32_t APlace) {
  ANumero = 0;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexRessourceFin, {AGenre, ANumeroRessource});
  TypeAbsenceRessource absence;
  while (ParcoursSuivantEtLire(parcours, absence) && absence.GenreRessource == AGenre &&
         absence.NumeroRessource == ANumeroRessource) {
    if (absence.PlaceDebut <= APlace && APlace <= absence.PlaceFin) {
      ANumero = parcours.NumeroCourant;
      return true;
    }
  }
  return false;
}

bool TXiAbsenceRessource::OntMemeMotif(const TypeListeCardinal& AAbsences) {
  if (AAbsences.Count() == 0) return false;
  TypeAbsenceRessource absence;
  LireArticle(AAbsences.Element(0), absence);
  const uint32_t motif = absence.NumeroMotif;
  for (int32_t i = 1; i < AAbsences.Count(); ++i) {
    LireArticle(AAbsences.Element(i), absence);
    if (absence.NumeroMotif != motif) return false;
  }
  return true;
}

bool TXiAbsenceRessource::EstAbsenceAvecAccompagnateur(uint32_t ANumero) {
  TypeAbsenceRessource absence;
  if (!TryLireArticle(ANumero, absence) || !EstGenreCollectif(absence.GenreRessource)) return false;
  return FMotifs->StatutMotifPourGenre(absence.NumeroMotif, G::Professeur) == TypeStatutMotif::Accompagnateur;
}
