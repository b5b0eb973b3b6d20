#include "tables/teaching/tests/AbsencesRessourcesEssai.h"

TAbsencesRessourcesEssai::TAbsencesRessourcesEssai()
    : Motifs(new TXiMotifAbsenceRessource()),
      Absences(new TXiAbsenceRessource(GroupesEtParties.Classes.get(), Motifs.get(), GroupesEtParties.Parties.get(),
                                       Professeurs.Professeurs.get())),
      Accompagnateurs(new TXiRelationAbsenceRessourceProf(Absences.get(), Professeurs.Professeurs.get())),
      Annulations(new TXiAnnulationCours(Absences.get(), BaseCours.Cours)),
      Substitutions(new TXiRelationCoursSubstitut(BaseCours.Cours)) {
  using G = TypeGenreRessource;
  Assoc.Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(G::Professeur), Professeurs.Professeurs.get());
  Assoc.Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(G::Groupe), GroupesEtParties.Groupes.get());
  Assoc.Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(G::Classe), GroupesEtParties.Classes.get());
  Assoc.Declarer(&TypeInfo_TypeGenreRessource, static_cast<int64_t>(G::PartieDivision), GroupesEtParties.Parties.get());
  Assoc.Declarer(&TypeInfo_TypeCauseAnnulationCours, cacAbsence, Absences.get());
  TXiClientServeur_* const tables[] = {Motifs.get(), Absences.get(), Accompagnateurs.get(), Annulations.get(),
                                       Substitutions.get()};
  for (TXiClientServeur_* table : tables) {
    table->SetAssocParGenreValeurEtTable(&Assoc);
    table->DeclarerReferences();
  }
  Professeurs.CreerArticlesInitiaux();
  GroupesEtParties.CreerArticlesInitiaux();
  BaseCours.CreerLignesInitiales();
  for (TXiClientServeur_* table : tables) table->DeclarerValeursInterdites();
}

TAbsencesRessourcesEssai::~TAbsencesRessourcesEssai() = default;

uint32_t TAbsencesRessourcesEssai::CreerMotif(const char16_t* ALibelle, TypeStatutMotif AStatutProfesseur,
                                             TypeOrigineCreationMotifAbsenceRessource AOrigine) {
  TypeMotifAbsenceRessource motif;
  Motifs->InitialiserArticle(motif);
  motif.Libelle = ALibelle;
  motif.OrigineCreation = AOrigine;
  motif.StatutMotif[static_cast<size_t>(TypeGenreRessource::Professeur)] = AStatutProfesseur;
  return Motifs->Creer(motif);
}

uint32_t TAbsencesRessourcesEssai::CreerAbsence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMotif,
                                               uint32_t ADebut, uint32_t AFin) {
  TypeAbsenceRessource absence;
  Absences->InitialiserArticle(absence);
  absence.GenreRessource = AGenre;
  absence.NumeroRessource = ARessource;
  absence.NumeroMotif = AMotif;
  absence.PlaceDebut = ADebut;
  absence.PlaceFin = AFin;
  return Absences->Creer(absence);
}

uint32_t TAbsencesRessourcesEssai::CreerAccompagnateur(uint32_t AAbsence, uint32_t AProfesseur) {
  TypeRelationAbsenceRessourceProf relation;
  Accompagnateurs->InitialiserArticle(relation);
  relation.NumeroAbsenceRessource = AAbsence;
  relation.NumeroProf = AProfesseur;
  return Accompagnateurs->Creer(relation);
}

uint32_t TAbsencesRessourcesEssai::CreerProfesseur(const char16_t* ANom) {
  return Professeurs.CreerProfesseur(ANom, u"");
}

uint32_t TAbsencesRessourcesEssai::CreerCours(TypeStatutCours AStatut) {
  return BaseCours.CreerCours([&](TypeCours& ACours) { ACours.StatutCours = AStatut; });
}

uint32_t TAbsencesRessourcesEssai::CreerAnnulation(uint32_t ACours, TypeCauseAnnulationCours ACause,
                                                  uint32_t ANumeroCause, const TypeDomaine& ADomaine) {
  TypeAnnulationCours annulation;
  Annulations->InitialiserArticle(annulation);
  annulation.NumeroCours = ACours;
  annulation.GenreCauseAnnulation = ACause;
  annulation.NumeroCauseAnnulation = ANumeroCause;
  annulation.DomaineAnnulation = ADomaine;
  return Annulations->Creer(annulation);
}

uint32_t TAbsencesRessourcesEssai::CreerSubstitution(uint32_t ANormal, uint32_t ASubstitut,
                                                    const TypeDomaine& ADomaine) {
  TypeRelationCoursSubstitut relation;
  Substitutions->InitialiserArticle(relation);
  relation.NumeroCoursNormal = ANormal;
  relation.NumeroCoursSubstitut = ASubstitut;
  relation.Domaine = ADomaine;
  return Substitutions->Creer(relation);
}

std::string TexteListeAbsences(const TypeListeCardinal& AListe) {
  std::string texte = "[";
  for (int32_t i = 0; i < AListe.Count(); ++i) {
    if (i > 0) texte += ", ";
    texte += std::to_string(AListe.Element(i));
  }
  return texte + "]";
}
