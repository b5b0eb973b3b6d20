#pragma once
// The events of an HTTP server and of its connections, handed to the
// server's journal dispatcher (GestionnaireJournauxHttp) at the moment they
// happen; the dispatcher gives each to the journals that want it, then frees
// it. Events carry references, never copies: a journal sees the connection,
// the posted data, the response or the exception as they are at that moment,
// and what they refer to outlives the dispatch. Main thread only.
#include <exception>

#include "platform/Flux.h"
#include "shell/EvenementHttp.h"

class TMkConnexionHttp;
class TMkServeurHttp;
class TReponseHttp;

class TEvenementConnexion : public TEvenementHttp {
  MK_CLASSE(TEvenementConnexion);

 public:
  TEvenementConnexion(TypeGenreEvenementHttp AGenre, TMkConnexionHttp* AConnexion)
      : TEvenementHttp(AGenre), FConnexion(AConnexion) {}
  TMkConnexionHttp* FConnexion;
};

// One line of a request head, as read, without its line end.
class TLigneEnteteLue : public TEvenementConnexion {
  MK_CLASSE(TLigneEnteteLue);

 public:
  TLigneEnteteLue(TMkConnexionHttp* AConnexion, const Chaine& ALigne);
  Chaine FLigne;
};

// The head of a GET or POST request is complete.
class TReceptionEnteteRequeteHttp : public TEvenementConnexion {
  MK_CLASSE(TReceptionEnteteRequeteHttp);

 public:
  explicit TReceptionEnteteRequeteHttp(TMkConnexionHttp* AConnexion);
};

// The whole body of a POST request has arrived: the connection's posted
// data.
class TReceptionDonneesRequeteHttp : public TEvenementConnexion {
  MK_CLASSE(TReceptionDonneesRequeteHttp);

 public:
  explicit TReceptionDonneesRequeteHttp(TMkConnexionHttp* AConnexion);
  TMemoryStream* FPostedDataBuffer;
};

// A response was written: the status line and headers exactly as written,
// blank line included.
class TEnvoiReponseHttp : public TEvenementConnexion {
  MK_CLASSE(TEnvoiReponseHttp);

 public:
  TEnvoiReponseHttp(TMkConnexionHttp* AConnexion, const Chaine& AEntete, TReponseHttp* AReponse);
  TReponseHttp* FReponse;
  Chaine FEntete;
};

class TEvenementServeur : public TEvenementHttp {
  MK_CLASSE(TEvenementServeur);

 public:
  TEvenementServeur(TypeGenreEvenementHttp AGenre, TMkServeurHttp* AServeur)
      : TEvenementHttp(AGenre), FServeur(AServeur) {}
  TMkServeurHttp* FServeur;
};

class TActivationHttp : public TEvenementServeur {
  MK_CLASSE(TActivationHttp);

 public:
  explicit TActivationHttp(TMkServeurHttp* AServeur);
};

class TDesactivationHttp : public TEvenementServeur {
  MK_CLASSE(TDesactivationHttp);

 public:
  explicit TDesactivationHttp(TMkServeurHttp* AServeur);
};

// Starting the server raised; the server raises it again once the event is
// dispatched.
class TErreurActivationHttp : public TEvenementServeur {
  MK_CLASSE(TErreurActivationHttp);

 public:
  TErreurActivationHttp(TMkServeurHttp* AServeur, const std::exception& AException);
  // The exception's message (what() of an exception that is not the
  // program's own).
  Chaine Message() const;
  const std::exception* FException;
};

// A line of the socket layer's diagnostics.
class TEvenementICS : public TEvenementHttp {
  MK_CLASSE(TEvenementICS);

 public:
  explicit TEvenementICS(const Chaine& AMessage);
  const Chaine& GetMessage() const { return FMessage; }
  Chaine FMessage;
};
