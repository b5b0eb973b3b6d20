#pragma once
// The fixture of the incident files' services tests: a school base with a
// pupil, the base's list of service proxies and a recording-doubles object
// on it, and the rows the files gather made straight through their tables
// (incident objects, files, their elements, and raw punishments,
// sanctions, communications and absences for the elements to name).
#include <gtest/gtest.h>

#include <cstdint>

#include "base/BaseXiTrv.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_Sanction.h"

class TDossiersEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    Eleve = B.CreerEleve(u"DUPONT", 0);
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiDossier& Dossiers() const { return *Base().XiDossier(); }
  TXiElementDossier& Elements() const { return *Base().XiElementDossier(); }

  uint32_t Objet(TypeGenreCategorieDossier ACategorie, bool ADossierObligatoire = false) {
    TypeObjetDossier objet{};
    objet.GenreCategorieDossier = ACategorie;
    objet.Libelle = u"Objet " + IntToStr(++FCompteur);
    objet.DossierObligatoire = Boolean(ADossierObligatoire);
    return LignesEssai::LigneBrute(*Base().XiObjetDossier(), objet);
  }
  uint32_t Dossier(uint32_t AObjet, TypeGenreCategorieDossier ACategorie = CD_Comportement, TDateTime ADate = 46000) {
    return LignesEssai::CreerLigne<TypeDossier>(Dossiers(), [&](TypeDossier& ADossier) {
      ADossier.GenreCategorieDossier = ACategorie;
      ADossier.NumeroEleve = Eleve;
      ADossier.NumeroObjetDossier = AObjet;
      ADossier.DateDossier = ADate;
    });
  }
  uint32_t Element(uint32_t ADossier, TypeGenreElementDossier AGenre, uint32_t AElement, bool APublie = false) {
    return LignesEssai::CreerLigne<TypeElementDossier>(Elements(), [&](TypeElementDossier& AElementDossier) {
      AElementDossier.NumeroDossier = ADossier;
      AElementDossier.GenreElement = AGenre;
      AElementDossier.NumeroElement = AElement;
      AElementDossier.PublicationWeb = Boolean(APublie);
    });
  }
  uint32_t Punition(uint32_t AObjet, TDateTime ADateDemande = 46001) {
    TypePunition punition{};
    punition.NumeroEleve = Eleve;
    punition.NumeroObjetDossier = AObjet;
    punition.DateDemande = ADateDemande;
    return LignesEssai::LigneBrute(*Base().XiPunition(), punition);
  }
  uint32_t Sanction(uint32_t AObjet, TDateTime ADateDemande = 46002) {
    TypeSanction sanction{};
    sanction.NumeroEleve = Eleve;
    sanction.NumeroObjetDossier = AObjet;
    sanction.DateDemande = ADateDemande;
    return LignesEssai::LigneBrute(*Base().XiSanction(), sanction);
  }
  uint32_t Communication() {
    TypeCommunication communication{};
    communication.NumeroEleve = Eleve;
    return LignesEssai::LigneBrute(*Base().XiCommunication(), communication);
  }
  uint32_t Absence() {
    // Each its own half-day: a pupil's absences are told apart by their
    // places.
    TypeAbsenceEleve absence{};
    absence.NumeroEleve = Eleve;
    absence.PlaceDebut = 10 * static_cast<uint32_t>(++FCompteur);
    absence.PlaceFin = absence.PlaceDebut + 1;
    return LignesEssai::LigneBrute(*Base().XiAbsenceEleve(), absence);
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  uint32_t Eleve = 0;

 private:
  int32_t FCompteur = 0;
};
