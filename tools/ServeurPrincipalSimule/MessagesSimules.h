#pragma once
// The messages to read of the simulated main server: the own lists of its
// interlocutors 1 and 8 both offer IServiceMessagesALire. Method 0 answers,
// whatever the recipient, the messages scripted for that interlocutor's
// list (none at start) and writes
//   MESSAGES <interlocutor> genre=<kind> ident=<ident> valeurs=<v1>,<v2>
// method 1 writes the message handed over:
//   MESSAGE <interlocutor> categorie=<c> genre=<kind> ident=<ident> classe=<class> titre=<title> texte=<text>
// Its commands: "messagealire <1|8> <class> <title>|<text>" scripts one
// more message (the class one of the five message classes, the title
// possibly empty); "messagesalire <1|8> vider" forgets them (and the
// error); "messagesalire <1|8> erreur" makes method 0 answer an error result.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

class TServeurPrincipalSimule;
class TServiceMessagesALireSimule;

class TMessagesSimules {
 public:
  explicit TMessagesSimules(TServeurPrincipalSimule& AServeur);
  ~TMessagesSimules();
  TMessagesSimules(const TMessagesSimules&) = delete;
  TMessagesSimules& operator=(const TMessagesSimules&) = delete;

  // The script's commands; true when the command is one of them.
  bool Executer(const std::vector<std::string>& AArguments, std::string& AReponse);

 private:
  TServiceMessagesALireSimule* Service(const std::string& AInterlocuteur) const;

  TServeurPrincipalSimule& FServeur;
  // The services of the interlocutors 1 and 8, held by their lists too.
  TServiceMessagesALireSimule* FServices[2] = {};
};
