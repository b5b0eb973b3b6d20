#pragma once
// The session the simulated main server plays on the base it serves
// (--base): the base is opened in memory at rank 0 of its list of open bases
// at the first command that needs it, so that the program's base-save order
// finds it there and the server's changes apply to it.
//
// Its commands (answers "OK" or "ERREUR <text>"):
//   pousser matiere <ident> <libellé>  changes the subject's label in its base
//                                    and pushes the change (one article
//                                    command "MA" in a TNotificationsReseau)
//                                    to interlocutor 1 of every connection
//   pousser fichier <ident> <chemin>  renames the external file: its row's
//                                    relative path changes, the served copy
//                                    (--fichiers) moves with it, and the
//                                    change is pushed as above
//   pousser contenu <genre> <fichier> <chemin>
//                                    gives the external file of that kind
//                                    and relative path the bytes of
//                                    <fichier>: the served copy is
//                                    rewritten, its row takes the new size
//                                    and MD5, and the change is pushed as
//                                    above
//   finmodeexclusif [<genre> <action> <demandeur>]
//                                    serves its base as it now is, then ends
//                                    the exclusive mode with validation
//                                    (CM_MODE_EXCLUSIF_MODIFIE; needs
//                                    --mot-de-passe-spr)
//   enregistrer <dossier> [relecture]  sends the base-save order
//                                    (TOrdreDemanderEnregistrementBaseClientEtServeur)
//                                    awaiting its reply
//   comparer <copie 1> <copie 2>     compares two saved copies table by table
//                                    (the stored tables; not the base's
//                                    parameters, which hold its name)
// Its lines:
//   POUSSE MA:<table>:<genre>:<ident>        a change went to the clients
//   DIFFERENCE <table> <taille 1> <taille 2> a table whose copies differ
//   ABSENTE <table> <1|2>                     a table one copy lacks
//   COMPARAISON <egales|differentes> tables=<n> differences=<d>
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TNetBase;
class TNetXi;
class TXi;
class TServeurPrincipalSimule;
class TGestionnaireTransfertFluxSimule;
class TFichiersExternesSimules;

class TSessionSimulee {
 public:
  // ABase: the --base file (empty: none); the flux manager and the external
  // files are the server's (the latter opens the base at rank 0).
  TSessionSimulee(TServeurPrincipalSimule& AServeur, TGestionnaireTransfertFluxSimule& AFlux,
                  TFichiersExternesSimules& AFichiers, std::string ABase);

  // One of the commands above: true when taken, with the answer.
  bool ExecuterCommande(const std::vector<std::string>& AArguments, std::string& AReponse);

  // Two saved copies compared table by table; false (with the reason in
  // AErreur) when one cannot be read. The lines go to ASortie.
  static bool Comparer(const std::string& ACopie1, const std::string& ACopie2,
                       const std::function<void(const std::string&)>& ASortie, bool& AEgales, std::string& AErreur);

 private:
  // The served base at rank 0, opened when it is not; false with the reason.
  bool BaseOuverte(std::string& AErreur);
  // Opens the base in memory (as BaseOuverte) and serves it from now on as
  // it now is, the opening's own changes included.
  bool ServirBaseOuverte(std::string& AErreur);
  std::string Pousser(const std::vector<std::string>& AArguments);
  std::string PousserContenu(const std::vector<std::string>& AArguments);
  // The stored table of ATable in ABase; nil when it has none.
  static TNetXi* NetXiDe(TNetBase* ABase, TXi* ATable);
  // Applies the modification of the article (its ident AIdent) to the
  // served base and pushes it to the clients.
  std::string PousserModification(TNetXi* ANetXi, const void* AArticle, int32_t AIdent);
  std::string FinModeExclusif(const std::vector<std::string>& AArguments);
  std::string Enregistrer(const std::vector<std::string>& AArguments);

  TServeurPrincipalSimule& FServeur;
  TGestionnaireTransfertFluxSimule& FFlux;
  TFichiersExternesSimules& FFichiers;
  std::string FBase;
};
