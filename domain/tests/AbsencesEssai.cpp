#include "domain/tests/AbsencesEssai.h"

#include "base/BaseXiTrv.h"
#include "domain/Types_TraitementEmploiDuTemps.h"
#include "foundation/Erreur.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Places.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

namespace AbsencesEssai {

uint32_t Place(TDateTime ADate, uint32_t ASlot) {
  return uint32_t(int64_t(ADate) - int64_t(EncodeDate(2025, 9, 1))) * 10 + ASlot;
}

TypeDomaine Semaines(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  for (int s = ADebut; s <= AFin; ++s) domaine.Inclure(uint8_t(s));
  return domaine;
}

TEcoleAbsences::TEcoleAbsences(TDateTime AAujourdhui) : B(0, false, AAujourdhui) {
  TParametresGrille& grille = *B->ParametresGrille();
  grille.SetPlacesParSequence(1);
  grille.SetSequencesParJour(10);
  grille.SetPlaceDemiJourneeAbsence(5);
  // Place i runs from (8 + i)h to (9 + i)h; the labels read "08h00".
  TParametresLibelle& libelles = *B->ParametresLibelle();
  libelles.ViderLibellesHoraire();
  for (uint32_t i = 0; i <= 10; ++i) {
    libelles.SetHeureLibelleHoraire(H_Debut, i, (8.0 + i) / 24);
    libelles.SetHeureLibelleHoraire(H_Fin, i, (9.0 + i) / 24);
    const Chaine debut = Chaine(8 + i < 10 ? u"0" : u"") + DepuisUtf8(std::to_string(8 + i)) + u"h00";
    const Chaine fin = Chaine(9 + i < 10 ? u"0" : u"") + DepuisUtf8(std::to_string(9 + i)) + u"h00";
    libelles.SetStrLibelleHoraire(H_Debut, i, debut);
    libelles.SetStrLibelleHoraire(H_Fin, i, fin);
  }
  TypeJourFerie ferie{};
  ferie.DateDebut = EncodeDate(2025, 11, 11);
  ferie.DateFin = EncodeDate(2025, 11, 11);
  ferie.Libelle = u"Armistice";
  CreerLigne(*B->XiJourFerie(), ferie);
}

uint32_t TEcoleAbsences::Matiere(const char16_t* ALibelle) {
  TypeMatiere matiere{};
  matiere.Libelle = ALibelle;
  matiere.Code = ALibelle;
  return CreerLigne(*B->XiMatiere(), matiere);
}

uint32_t TEcoleAbsences::Cours(uint32_t AMatiere, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                               TypeStatutCours AStatut) {
  TypeCours cours{};
  cours.NumeroMatiere = AMatiere;
  cours.Place = APlace;
  cours.Duree = ADuree;
  cours.DomaineCours = ASemaines;
  cours.DomainePotentiel = DomaineComplet;
  cours.StatutCours = AStatut;
  cours.Etat = TypeEtatCours::Pose;
  return CreerLigne(*B->XiCours(), cours);
}

void TEcoleAbsences::Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
  TypeRelationCoursRessource lien{};
  lien.NumeroCours = ACours;
  lien.GenreRessource = AGenre;
  lien.NumeroRessource = ARessource;
  lien.DomaineRelation = DomaineComplet;
  CreerLigne(*B->XiRelationCoursRessource(), lien);
}

uint32_t TEcoleAbsences::Absence(uint32_t AEleve, uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t AMotif,
                                 int32_t ADemiJourneesBulletin) {
  TypeAbsenceEleve absence{};
  absence.NumeroEleve = AEleve;
  absence.PlaceDebut = APlaceDebut;
  absence.PlaceFin = APlaceFin;
  absence.NumeroMotif = AMotif;
  absence.DemiJourneesBulletin = ADemiJourneesBulletin;
  return CreerLigne(*B->XiAbsenceEleve(), absence);
}

uint32_t TEcoleAbsences::Motif(const char16_t* ALibelle, bool ADispense) {
  TypeMotifAbsenceEleve motif{};
  motif.Libelle = ALibelle;
  motif.Dispense = Boolean(ADispense);
  motif.Couleur = 0x0000FF;
  return CreerLigne(*B->XiMotifAbsenceEleve(), motif);
}

uint32_t TEcoleAbsences::Dispense(uint32_t AEleve, uint32_t AMatiere, TDateTime ADebut, TDateTime AFin) {
  TypeDispense dispense{};
  dispense.NumeroEleve = AEleve;
  dispense.NumeroMatiere = AMatiere;
  dispense.DateDebut = ADebut;
  dispense.DateFin = AFin;
  return CreerLigne(*B->XiDispense(), dispense);
}

void TEcoleAbsences::Annuler(uint32_t ACours, const TypeDomaine& ASemaines) {
  TypeAnnulationCours annulation{};
  annulation.NumeroCours = ACours;
  annulation.GenreCauseAnnulation = cacManuelle;
  annulation.DomaineAnnulation = ASemaines;
  CreerLigne(*B->XiAnnulationCours(), annulation);
}

TypeAbsenceEleve TEcoleAbsences::LireAbsence(uint32_t ANumero) {
  TypeAbsenceEleve absence{};
  B->XiAbsenceEleve()->LireArticle(ANumero, absence);
  return absence;
}

namespace {

std::string NombreAbsences(uint64_t AValeur) { return std::to_string(AValeur); }

class TServiceAbsencesEssai : public TObjetInterfacable {
 public:
  TServiceAbsencesEssai(TJournalServicesEssai& AJournal, TBaseXiTrv* ABase)
      : TObjetInterfacable(true), FJournal(AJournal), FBase(ABase) {}

 protected:
  void Noter(const std::string& AAppel) {
    FJournal.Appels.push_back(AAppel);
    if (FJournal.Reponse == TypeReponseServiceEssai::Exception || FJournal.Refus.count(AAppel) > 0)
      throw Exception(u"refusé");
  }

  TJournalServicesEssai& FJournal;
  TBaseXiTrv* FBase;
};

class TServiceAbsenceEleveEssai : public TServiceAbsencesEssai, public IServiceAbsenceEleve {
 public:
  using TServiceAbsencesEssai::TServiceAbsencesEssai;
  void Creer(TypeAbsenceEleve& AAbsenceEleve, bool, uint32_t& ANumeroCree) override {
    Noter("AbsenceEleve.Creer " + NombreAbsences(AAbsenceEleve.NumeroEleve) + " " +
          NombreAbsences(AAbsenceEleve.PlaceDebut));
    ANumeroCree = CreerLigne(*FBase->XiAbsenceEleve(), AAbsenceEleve);
  }
  void ModifierPlaceFin(uint32_t ANumero, uint32_t APlaceFin) override {
    Noter("AbsenceEleve.ModifierPlaceFin " + NombreAbsences(ANumero) + " " + NombreAbsences(APlaceFin));
    Changer(ANumero, [&](TypeAbsenceEleve& A) { A.PlaceFin = APlaceFin; });
  }
  void ModifierDJBulletin(uint32_t ANumero, uint32_t ADJBulletin) override {
    Noter("AbsenceEleve.ModifierDJBulletin " + NombreAbsences(ANumero) + " " + NombreAbsences(ADJBulletin));
    Changer(ANumero, [&](TypeAbsenceEleve& A) { A.DemiJourneesBulletin = int32_t(ADJBulletin); });
  }
  void ConvertirSuivantJoursOuvresEtFeries(bool AActualiser) override {
    Noter("AbsenceEleve.ConvertirSuivantJoursOuvresEtFeries " + NombreAbsences(AActualiser ? 1 : 0));
  }
  void Supprimer(uint32_t ANumero) override {
    Noter("AbsenceEleve.Supprimer " + NombreAbsences(ANumero));
    FBase->XiAbsenceEleve()->Supprimer(ANumero);
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableau, TypeOptionOperationTableau AOption) override {
    Noter("AbsenceEleve.SupprimerTableau " + TexteTableauEssai(ATableau) + " " + NombreAbsences(AOption));
    if (FJournal.Reponse == TypeReponseServiceEssai::ResultatErreur) return IPtr<IResultat>(new TErreur(u"refusé"));
    for (uint32_t numero : ATableau) FBase->XiAbsenceEleve()->Supprimer(numero);
    return IPtr<IResultat>();
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceAbsenceEleveEssai, IServiceAbsenceEleve>(this, AIID, AObj) ||
           TServiceAbsencesEssai::ChercherInterface(AIID, AObj);
  }

 private:
  template <class TChangement>
  void Changer(uint32_t ANumero, TChangement AChangement) {
    TypeAbsenceEleve absence{};
    if (!FBase->XiAbsenceEleve()->TryLireArticle(ANumero, absence)) throw Exception(u"absence inexistante");
    AChangement(absence);
    FBase->XiAbsenceEleve()->Modifier(ANumero, absence);
  }
};

class TServiceCoursEssai : public TServiceAbsencesEssai, public IServiceCours {
 public:
  using TServiceAbsencesEssai::TServiceAbsencesEssai;
  TypeRefusMultiple Supprimer(TOpenArray<uint32_t> AListeCours, TypeOptionsSuppressionCours) override {
    Noter("Cours.Supprimer " + TexteTableauEssai(AListeCours));
    TypeRefusMultiple refus;
    for (uint32_t cours : AListeCours)
      if (!FBase->XiCours()->ArticleExiste(cours)) Types_TraitementEmploiDuTemps::AjouterCodeRefus(refus, CODE_REFUS_COURS_INEXISTANT);
      else FBase->XiCours()->Supprimer(cours);
    return refus;
  }
  TypeRefus Supprimer(uint32_t ACours, TypeOptionsSuppressionCours AOptions) override {
    Noter("Cours.Supprimer " + NombreAbsences(ACours) + " " +
          NombreAbsences(AOptions.Contient(cAutoriserSuppressionVerrouilles) ? 1 : 0) +
          NombreAbsences(AOptions.Contient(cSupprimerAussiSurDomaineCloture) ? 1 : 0) +
          NombreAbsences(AOptions.Contient(cRaiseSiErreur) ? 1 : 0));
    TypeRefus refus;
    if (!FBase->XiCours()->ArticleExiste(ACours)) refus.Inclure(CODE_REFUS_COURS_INEXISTANT);
    else FBase->XiCours()->Supprimer(ACours);
    return refus;
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceCoursEssai, IServiceCours>(this, AIID, AObj) ||
           TServiceAbsencesEssai::ChercherInterface(AIID, AObj);
  }
};

template <class I>
void RecenserAbsences(TListeProxiesServicesInvocables& AListe, I* AService) {
  const IPtr<IInterface> garde(AService);
  AListe.RecenserProxy(I::IID, AService);
}

}  // namespace

TServicesAbsencesEssai::TServicesAbsencesEssai(TBaseXiTrv* ABase) : FBase(ABase) {
  RecenserAbsences<IServiceAbsenceEleve>(Liste, new TServiceAbsenceEleveEssai(Journal, ABase));
  RecenserAbsences<IServiceCours>(Liste, new TServiceCoursEssai(Journal, ABase));
  FBase->SetServices(&Liste);
}

TServicesAbsencesEssai::~TServicesAbsencesEssai() { FBase->SetServices(nullptr); }

}  // namespace AbsencesEssai
