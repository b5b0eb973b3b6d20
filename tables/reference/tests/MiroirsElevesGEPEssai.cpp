#include "tables/reference/tests/MiroirsElevesGEPEssai.h"

#include "tables/reference/tests/LignesEssai.h"
#include "tables/reference/tests/TablesSeulesEssai.h"

TMiroirsElevesGEPEssai::TMiroirsElevesGEPEssai()
    : ElevesGEP(new TXiEleveGEP(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr)),
      Civilites(new TXiCivilite()),
      Pays(new TXiPays()),
      Professions(new TXiProfession()),
      Situations(new TXiSituation()),
      LiensParente(new TXiLienParente()),
      Eleves(NouvelleTableElevesSeule()),
      MotifsAbsence(new TXiMotifAbsenceEleve(nullptr, nullptr)),
      MotifsRetard(new TXiMotifRetard(nullptr, nullptr)),
      Membres(new TXiRelationGroupeEleveGEP(ElevesGEP.get(), GEP.GroupesGEP.get())),
      Options(new TXiRelationMatiereEleveGEP(ElevesGEP.get(), GEP.MatieresGEP.get())),
      Responsables(new TXiResponsableGEP(Civilites.get(), Pays.get(), Professions.get(), Situations.get())),
      LiensResponsables(
          new TXiRelationEleveGEPResponsableGEP(ElevesGEP.get(), LiensParente.get(), Responsables.get())),
      Absences(new TXiAbsenceFormatGEP(Eleves.get(), MotifsAbsence.get(), MotifsRetard.get())) {
  Assoc.Declarer(&TypeInfo_TypeGenreAbsence, T_Absence, MotifsAbsence.get());
  Assoc.Declarer(&TypeInfo_TypeGenreAbsence, T_Retard, MotifsRetard.get());
  BrancherTables(Assoc, {Membres.get(), Options.get(), Responsables.get(), LiensResponsables.get(), Absences.get()});
}

TMiroirsElevesGEPEssai::~TMiroirsElevesGEPEssai() = default;

uint32_t TMiroirsElevesGEPEssai::CreerEleveGEP(const char16_t* ANom) {
  return CreerLigneAvec(*ElevesGEP, &TypeEleveGEP::Nom, ANom);
}

uint32_t TMiroirsElevesGEPEssai::CreerCivilite(const char16_t* ANom) {
  return CreerLigneAvec(*Civilites, &TypeCivilite::Nom, ANom);
}

uint32_t TMiroirsElevesGEPEssai::CreerPays(const char16_t* ANom) {
  TypePays pays{};
  pays.Nom = ANom;
  pays.Code = ANom;
  return CreerLigne(*Pays, pays);
}

uint32_t TMiroirsElevesGEPEssai::CreerProfession(const char16_t* ALibelle) {
  TypeProfession profession{};
  profession.LibelleLong = ALibelle;
  profession.LibelleCourt = ALibelle;
  return CreerLigne(*Professions, profession);
}

uint32_t TMiroirsElevesGEPEssai::CreerSituation(const char16_t* ALibelle) {
  TypeSituation situation{};
  situation.LibelleLong = ALibelle;
  situation.LibelleCourt = ALibelle;
  return CreerLigne(*Situations, situation);
}

uint32_t TMiroirsElevesGEPEssai::CreerLienParente(const char16_t* ALibelle) {
  TypeLienParente lien{};
  lien.LibelleLong = ALibelle;
  lien.LibelleCourt = ALibelle;
  return CreerLigne(*LiensParente, lien);
}

uint32_t TMiroirsElevesGEPEssai::CreerEleve(const char16_t* ANom) {
  return CreerLigneAvec(*Eleves, &TypeEleve::Nom, ANom);
}

uint32_t TMiroirsElevesGEPEssai::CreerMotifAbsence(const char16_t* ALibelle) {
  TypeMotifAbsenceEleve motif{};
  motif.Libelle = ALibelle;
  motif.Code = ALibelle;
  return CreerLigne(*MotifsAbsence, motif);
}

uint32_t TMiroirsElevesGEPEssai::CreerMotifRetard(const char16_t* ALibelle) {
  TypeMotifRetard motif{};
  motif.Libelle = ALibelle;
  motif.Code = ALibelle;
  return CreerLigne(*MotifsRetard, motif);
}

uint32_t TMiroirsElevesGEPEssai::CreerMembre(uint32_t AEleveGEP, uint32_t AGroupeGEP) {
  TypeRelationGroupeEleveGEP membre;
  Membres->InitialiserArticle(membre);
  membre.NumeroEleveGEP = AEleveGEP;
  membre.NumeroGroupeGEP = AGroupeGEP;
  return Membres->Creer(membre);
}

uint32_t TMiroirsElevesGEPEssai::CreerOption(uint32_t AEleveGEP, uint32_t ARang, uint32_t AMatiereGEP) {
  TypeRelationMatiereEleveGEP option;
  Options->InitialiserArticle(option);
  option.NumeroEleveGEP = AEleveGEP;
  option.Rang = ARang;
  option.NumeroMatiereGEP = AMatiereGEP;
  return Options->Creer(option);
}

uint32_t TMiroirsElevesGEPEssai::CreerResponsable(const char16_t* ANom, const char16_t* APrenoms,
                                                 const char16_t* AAdresse1, uint32_t ACivilite) {
  TypeResponsableGEP responsable;
  Responsables->InitialiserArticle(responsable);
  responsable.Nom = ANom;
  responsable.Prenoms = APrenoms;
  responsable.Adresse1 = AAdresse1;
  responsable.NumeroCivilite = ACivilite;
  return Responsables->Creer(responsable);
}

uint32_t TMiroirsElevesGEPEssai::CreerLienResponsable(uint32_t AEleveGEP, uint32_t AResponsableGEP,
                                                     uint32_t ALienParente) {
  TypeRelationEleveGEPResponsableGEP lien;
  LiensResponsables->InitialiserArticle(lien);
  lien.NumeroEleveGEP = AEleveGEP;
  lien.NumeroResponsableGEP = AResponsableGEP;
  lien.NumeroLienParente = ALienParente;
  return LiensResponsables->Creer(lien);
}

uint32_t TMiroirsElevesGEPEssai::CreerAbsence(uint32_t AEleve, TypeGenreAbsence AGenre, uint32_t AMotif,
                                             TDateTime ADebut) {
  TypeAbsenceFormatGEP absence;
  Absences->InitialiserArticle(absence);
  absence.NumeroEleve = AEleve;
  absence.Genre = AGenre;
  absence.NumeroMotif = AMotif;
  absence.DateHeureDebut = ADebut;
  absence.DateHeureFin = ADebut + 0.5;
  return Absences->Creer(absence);
}
