#pragma once
// A generated school base on both sides of the link: the simulated main
// server serves it (--services-base: its services work on it and send their
// changes back before each reply) and the client holds its own copy, opened
// at rank 0 as the current base. Both start from the same file under names
// of their own, so that each names its saved copy after its base; the server
// then compares the copies both sides write. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "datacore/I_InstanciateurBase.h"
#include "foundation/Interface.h"
#include "link/tests/ConnexionServeurSimule.h"

class TBaseXiVlm;
class TNetBase;

namespace CopiesServeurSimule {

class TCopiesServeurSimule {
 public:
  // The base generated with the seed (small size; AComptesEssai: with the
  // login fixture's rows), written once per run and seed; the client's copy
  // opened, the server started on it and the server's own list fetched. A
  // failure fails the test (check HasFatalFailure).
  void Ouvrir(uint32_t AGraine, bool AComptesEssai);
  // The client's copy closed (its proxy list taken back first), the current
  // base and the folder as they were.
  void Fermer();

  // The answer of ACommande; the server's own "ERREUR ordre" lines read like
  // an answer: they go to ALignes with every line up to the answer.
  std::string Commander(const std::string& ACommande, std::vector<std::string>& ALignes);
  // The lines the server wrote since the last command, up to the answer of a
  // command of its own.
  std::vector<std::string> LignesServeur();
  // Both sides write their copy; the server compares them table by table:
  // the lines of the tables that differ, then the verdict.
  std::vector<std::string> ComparerCopies();

  std::string Dossier;
  // More arguments of the server's command line, set before Ouvrir (the
  // folder of its photos, for instance).
  std::vector<std::string> ArgumentsServeur;
  ConnexionServeurSimule::TConnexionServeurSimule Connexion;
  TNetBase* NetBase = nullptr;
  TBaseXiVlm* Base = nullptr;

 private:
  IPtr<IInstanciateurBase> FAncienInstanciateur;
  std::vector<TBaseXiVlm*> FAnciennesBases;
  int32_t FAncienneCourante = 0;
};

// The lines of ALignes that begin with APrefixe.
std::vector<std::string> Debutant(const std::vector<std::string>& ALignes, const std::string& APrefixe);

}  // namespace CopiesServeurSimule
