#pragma once
// TRequetesVisuElementDossier: the display texts of an element of a
// school-life file: the colour and initial of its kind, its label, its
// detail, its date text ("Du ... au ..." or "Le ..."), the person spoken to
// and whether a communication answers a letter. An element that does not
// exist gives the empty text, white and False.
//
// The tables and display queries are the base object's (not owned).
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"
#include "tables/school-life/Type_GenreElementDossier.h"

class TXiCommunication;
class TXiDispense;
class TXiElementDossier;
class TXiPunition;
class TRequetesVisuAbsenceEleve;
class TRequetesVisuCommunication;
class TRequetesVisuPunition;
class TRequetesVisuRetard;
class TRequetesVisuSanction;

class TRequetesVisuElementDossier : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuElementDossier);

 public:
  // White: the colour of an element that does not exist.
  static constexpr int32_t cCouleurElementInexistant = 0x00FFFFFF;

  TRequetesVisuElementDossier(TXiCommunication* ACommunications, TXiDispense* ADispenses,
                              TXiElementDossier* AElementsDossier, TXiPunition* APunitions,
                              TRequetesVisuAbsenceEleve* ARequetesVisuAbsenceEleve,
                              TRequetesVisuCommunication* ARequetesVisuCommunication,
                              TRequetesVisuPunition* ARequetesVisuPunition, TRequetesVisuRetard* ARequetesVisuRetard,
                              TRequetesVisuSanction* ARequetesVisuSanction);

  // A colour value 0x00BBGGRR.
  int32_t CouleurElement(uint32_t AElement);
  // The colour of a kind of element; white for a kind out of range.
  static int32_t CouleurDeGenre(TypeGenreElementDossier AGenre);
  Chaine InitialeGenreElement(uint32_t AElement);
  Chaine LibelleElement(uint32_t AElement);
  Chaine DetailElement(uint32_t AElement);
  Chaine ChaineDateElement(uint32_t AElement);
  Chaine InterlocuteurElement(uint32_t AElement);
  // A communication whose medium exists and is not used to send.
  bool EstReponseCourrier(uint32_t AElement);

 private:
  TXiCommunication* FCommunications;
  TXiDispense* FDispenses;
  TXiElementDossier* FElementsDossier;
  TXiPunition* FPunitions;
  TRequetesVisuAbsenceEleve* FRequetesVisuAbsenceEleve;
  TRequetesVisuCommunication* FRequetesVisuCommunication;
  TRequetesVisuPunition* FRequetesVisuPunition;
  TRequetesVisuRetard* FRequetesVisuRetard;
  TRequetesVisuSanction* FRequetesVisuSanction;
};
