#pragma once
// The orders the simulated main server knows besides the program's own:
// both the server and the link's tests declare them, so that each side
// rebuilds the other's by name.
// - TOrdreSimuleEcho (Numero, Texte): its result is the error "écho <Texte>
//   <Numero>"; the reply of an asynchronous one is kept for the tests;
// - TOrdreSimuleReferenceInvalide (Numero): raises EReferenceInvalide on
//   the towns table with that number and the operation "suppression";
// - TCommandeSimuleeJournal (Numero): writes "JOURNAL <Numero>" to the
//   output set by DefinirSortieOrdresSimules;
// - TOrdreSimuleArret: raises EExceptionArretServeurNecessaire "arrêt
//   demandé".
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "datacore/OrdreReseau.h"

class TOrdreSimuleEcho : public TOrdreReseau {
  MK_SERIALIZABLE(TOrdreSimuleEcho, TOrdreReseau);

 public:
  using TOrdreReseau::TOrdreReseau;
  uint32_t Numero() { return GetParametreCardinal(1); }
  void SetNumero(uint32_t AValeur) { SetParametreCardinal(1, AValeur); }
  Chaine Texte() { return GetParametreChaine(2); }
  void SetTexte(const Chaine& AValeur) { SetParametreChaine(2, AValeur); }

  void Traiter(IPtr<IResultat>& AResultat) override;
  // Keeps the message of the reply's result (ReponsesAsynchrones).
  void TraiterReponse(IPtr<IResultat>& AResultat) override;

  // The results of the replies of asynchronous sends, in arrival order.
  static std::vector<Chaine>& ReponsesAsynchrones();
};

class TOrdreSimuleReferenceInvalide : public TOrdreReseau {
  MK_SERIALIZABLE(TOrdreSimuleReferenceInvalide, TOrdreReseau);

 public:
  using TOrdreReseau::TOrdreReseau;
  uint32_t Numero() { return GetParametreCardinal(1); }
  void SetNumero(uint32_t AValeur) { SetParametreCardinal(1, AValeur); }
  void Traiter(IPtr<IResultat>& AResultat) override;
};

class TCommandeSimuleeJournal : public TCommandeReseau {
  MK_SERIALIZABLE(TCommandeSimuleeJournal, TCommandeReseau);

 public:
  using TCommandeReseau::TCommandeReseau;
  uint32_t Numero() { return GetParametreCardinal(1); }
  void SetNumero(uint32_t AValeur) { SetParametreCardinal(1, AValeur); }
  void Traiter(IPtr<IResultat>& AResultat) override;
};

class TOrdreSimuleArret : public TOrdreReseau {
  MK_SERIALIZABLE(TOrdreSimuleArret, TOrdreReseau);

 public:
  using TOrdreReseau::TOrdreReseau;
  void Traiter(IPtr<IResultat>& AResultat) override;
};

// Where TCommandeSimuleeJournal writes; nothing when unset.
void DefinirSortieOrdresSimules(std::function<void(const std::string&)> ASortie);

// Declares these orders, and the towns table's class that the reference
// exception names, for reading by name.
void DeclarerOrdresSimules();
