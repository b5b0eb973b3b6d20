#pragma once
// TRequetesVisuCommunication: the display texts of a communication with a
// family: its comment on one line, its date, the person spoken to, and its
// medium (the template label of the sent letter when it refers to one).
// Empty texts for a communication that does not exist.
//
// The tables and queries are the base object's (not owned).
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiCommunication;
class TXiLettreEnvoyee;
class TXiMedia;
class TRequetesMessage;
class TRequetesVisuPersonnel;

class TRequetesVisuCommunication : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuCommunication);

 public:
  TRequetesVisuCommunication(TXiCommunication* ACommunications, TXiLettreEnvoyee* ALettresEnvoyees, TXiMedia* AMedias,
                             TRequetesMessage* ARequetesMessage, TRequetesVisuPersonnel* ARequetesVisuPersonnel);

  // Every CR LF becomes one space.
  Chaine CommentaireCommunication(uint32_t ACommunication);
  // The short date of the program's format.
  Chaine DateCommunication(uint32_t ACommunication);
  Chaine InterlocuteurCommunication(uint32_t ACommunication);
  Chaine MediaCommunication(uint32_t ACommunication);

 private:
  TXiCommunication* FCommunications;
  TXiLettreEnvoyee* FLettresEnvoyees;
  TXiMedia* FMedias;
  TRequetesMessage* FRequetesMessage;
  TRequetesVisuPersonnel* FRequetesVisuPersonnel;
};
