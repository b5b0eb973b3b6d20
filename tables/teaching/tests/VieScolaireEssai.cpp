#include "tables/teaching/tests/VieScolaireEssai.h"

#include <string>

#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/school-life/TableTrv_Communication.h"

TVieScolaireEssai::TVieScolaireEssai()
    : Acteurs(new TXiActeurDossier()),
      Lieux(new TXiLieuDossier()),
      Objets(new TXiObjetDossier()),
      Dossiers(new TXiDossier(Acteurs.get(), A.M.R.Eleves.X->Eleves, Lieux.get(), Objets.get(), A.M.P.B.Personnels,
                              A.Profs.Professeurs.get())),
      Dispenses(new TXiDispense(A.M.R.Eleves.X->Eleves, Mat.Matieres)),
      AbsencesRepas(new TXiAbsenceRepas(A.M.R.Eleves.X->Eleves, A.M.LettresTypes.get(), A.M.SMSTypes.get())),
      Controles(new TXiControleDemiPension()),
      AbsencesInternat(new TXiAbsenceInternat(A.M.R.Eleves.X->Eleves, A.M.LettresTypes.get(), A.MotifsAbsence.get(),
                                              A.M.SMSTypes.get())),
      NaturesPunition(new TXiNaturePunition(A.M.LettresTypes.get(), A.M.SMSTypes.get())),
      Punitions(new TXiPunition(A.M.R.Eleves.X->Eleves, A.M.LettresTypes.get(), Mat.Matieres, NaturesPunition.get(),
                                Objets.get(), A.M.P.B.Personnels, A.Profs.Professeurs.get(), A.M.SMSTypes.get())),
      NaturesSanction(new TXiNatureSanction(A.M.LettresTypes.get(), A.M.SMSTypes.get())),
      Sanctions(new TXiSanction(A.M.R.Eleves.X->Eleves, A.M.LettresTypes.get(), NaturesSanction.get(), Objets.get(),
                                A.M.P.B.Personnels, A.M.SMSTypes.get())),
      Reports(new TXiReportPunition(Lieux.get(), A.M.P.B.Personnels, A.Profs.Professeurs.get())),
      Programmations(new TXiProgrammationPunition(Lieux.get(), A.M.P.B.Personnels, A.Profs.Professeurs.get(),
                                                  Punitions.get(), Reports.get())),
      Elements(new TXiElementDossier(A.Absences.get(), A.M.Communications.get(), Dispenses.get(), Dossiers.get(),
                                     Punitions.get(), A.Retards.get(), Sanctions.get())) {
  const struct {
    TypeGenreElementDossier genre;
    TXiClientServeur_* table;
  } genres[] = {
      {GE_Absence, A.Absences.get()}, {GE_Retard, A.Retards.get()},   {GE_Dispense, Dispenses.get()},
      {GE_Punition, Punitions.get()}, {GE_Sanction, Sanctions.get()}, {GE_Communication, A.M.Communications.get()},
  };
  for (const auto& g : genres) Assoc.Declarer(&TypeInfo_TypeGenreElementDossier, g.genre, g.table);
  BrancherTables(Assoc, {Acteurs.get(), Lieux.get(), Objets.get(), Dossiers.get(), Dispenses.get(), AbsencesRepas.get(),
                         Controles.get(), AbsencesInternat.get(), NaturesPunition.get(), Punitions.get(),
                         NaturesSanction.get(), Sanctions.get(), Reports.get(), Programmations.get(), Elements.get()});
}

TVieScolaireEssai::~TVieScolaireEssai() {
  // Referring tables go first.
  Elements.reset();
  Programmations.reset();
  Reports.reset();
  Sanctions.reset();
  NaturesSanction.reset();
  Punitions.reset();
  NaturesPunition.reset();
  AbsencesInternat.reset();
  Controles.reset();
  AbsencesRepas.reset();
  Dispenses.reset();
  Dossiers.reset();
  Objets.reset();
  Lieux.reset();
  Acteurs.reset();
}

uint32_t TVieScolaireEssai::CreerEleve(const char16_t* ANom) { return A.CreerEleve(ANom); }

uint32_t TVieScolaireEssai::CreerPersonnel(const char16_t* ANom) { return A.M.P.CreerPersonnel(ANom, u"Paul"); }

uint32_t TVieScolaireEssai::CreerProfesseur(const char16_t* ANom) { return A.CreerProfesseur(ANom); }

uint32_t TVieScolaireEssai::CreerMatiere(const char16_t* ALibelle) {
  const std::u16string code = u"M" + std::u16string(1, static_cast<char16_t>(u'A' + FNbMatieres++));
  return Mat.CreerMatiere(ALibelle, code.c_str());
}

uint32_t TVieScolaireEssai::CreerLieu(const char16_t* ANom) {
  TypeLieuDossier lieu;
  Lieux->InitialiserArticle(lieu);
  lieu.Nom = ANom;
  lieu.GenreLieu = LD_VieScolaire;
  return Lieux->Creer(lieu);
}

uint32_t TVieScolaireEssai::CreerObjet(const char16_t* ALibelle, bool ADossierObligatoire) {
  TypeObjetDossier objet;
  Objets->InitialiserArticle(objet);
  objet.Libelle = ALibelle;
  objet.GenreCategorieDossier = CD_Comportement;
  objet.DossierObligatoire = ADossierObligatoire;
  return Objets->Creer(objet);
}

uint32_t TVieScolaireEssai::CreerDossier(uint32_t AEleve, uint32_t AObjet, TDateTime ADate) {
  TypeDossier dossier;
  Dossiers->InitialiserArticle(dossier);
  dossier.NumeroEleve = AEleve;
  dossier.NumeroObjetDossier = AObjet;
  dossier.DateDossier = ADate;
  return Dossiers->Creer(dossier);
}

uint32_t TVieScolaireEssai::CreerDispense(uint32_t AEleve, uint32_t AMatiere, TDateTime ADebut, TDateTime AFin,
                                          const char16_t* ACommentaire) {
  TypeDispense dispense;
  Dispenses->InitialiserArticle(dispense);
  dispense.NumeroEleve = AEleve;
  dispense.NumeroMatiere = AMatiere;
  dispense.DateDebut = ADebut;
  dispense.DateFin = AFin;
  dispense.Commentaire = ACommentaire;
  return Dispenses->Creer(dispense);
}

uint32_t TVieScolaireEssai::CreerNaturePunition(const char16_t* ALibelle, TypeGenrePunition AGenre,
                                                TypeOrigineCreationNaturePunition AOrigine) {
  TypeNaturePunition nature;
  NaturesPunition->InitialiserArticle(nature);
  nature.Libelle = ALibelle;
  nature.GenrePunition = AGenre;
  nature.OrigineCreation = AOrigine;
  return NaturesPunition->Creer(nature);
}

TypePunition TVieScolaireEssai::NouvellePunition(uint32_t AEleve, uint32_t ANature, TDateTime ADateDemande) {
  TypePunition punition;
  Punitions->InitialiserArticle(punition);
  punition.NumeroEleve = AEleve;
  punition.NumeroNaturePunition = ANature;
  punition.DateDemande = ADateDemande;
  return punition;
}

uint32_t TVieScolaireEssai::CreerPunition(uint32_t AEleve, uint32_t ANature, TDateTime ADateDemande, uint32_t AObjet,
                                          uint32_t APlaceExclusion) {
  TypePunition punition = NouvellePunition(AEleve, ANature, ADateDemande);
  punition.NumeroObjetDossier = AObjet;
  punition.PlaceExclusion = APlaceExclusion;
  return Punitions->Creer(punition);
}

uint32_t TVieScolaireEssai::CreerNatureSanction(const char16_t* ALibelle, TypeGenreSanction AGenre,
                                                TypeOrigineCreationNatureSanction AOrigine) {
  TypeNatureSanction nature;
  NaturesSanction->InitialiserArticle(nature);
  nature.Libelle = ALibelle;
  nature.GenreSanction = AGenre;
  nature.OrigineCreation = AOrigine;
  return NaturesSanction->Creer(nature);
}

TypeSanction TVieScolaireEssai::NouvelleSanction(uint32_t AEleve, uint32_t ANature, uint32_t AObjet) {
  TypeSanction sanction;
  Sanctions->InitialiserArticle(sanction);
  sanction.NumeroEleve = AEleve;
  sanction.NumeroNatureSanction = ANature;
  sanction.NumeroObjetDossier = AObjet;
  return sanction;
}

uint32_t TVieScolaireEssai::CreerSanction(uint32_t AEleve, uint32_t ANature, uint32_t AObjet, TDateTime ADateDemande) {
  TypeSanction sanction = NouvelleSanction(AEleve, ANature, AObjet);
  sanction.DateDemande = ADateDemande;
  return Sanctions->Creer(sanction);
}

uint32_t TVieScolaireEssai::CreerElement(uint32_t ADossier, TypeGenreElementDossier AGenre, uint32_t AElement) {
  TypeElementDossier element;
  Elements->InitialiserArticle(element);
  element.NumeroDossier = ADossier;
  element.GenreElement = AGenre;
  element.NumeroElement = AElement;
  return Elements->Creer(element);
}

std::vector<uint32_t> VecteurVieScolaire(const TCardinalDynArray& ANumeros) { return Vecteur(ANumeros); }
