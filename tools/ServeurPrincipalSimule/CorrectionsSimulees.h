#pragma once
// The rows a test of the corrections after loading finds on both sides of
// the simulated main server, whose list for client bases serves those
// corrections with the program's own local services (the teachers'
// grade-book password among them). Main thread only.
#include <string>
#include <vector>

class TBaseXi;

namespace CorrectionsSimulees {

// The rows the corrections after loading work on, the same idents on both
// sides: the credentials 9001 (no article refers to it), 9002 (the own
// credential of teacher 9002) and 9003 (the grade-book credential of
// teacher 9001, password "ANCIEN"); the contact details 9001 (no article
// refers to it) and 9002 (teacher 9002's); the teachers 9001 "Bidon" and
// 9002 "Carnet"; the lesson-book entry 9001 of no course; the
// establishment-first-language relation 9001 of no first language; the
// level 9001 "3EME". With AOrdreInverse the rows of each table are created
// from the last ident to the first, so that their numbers differ from a
// base made in order.
void CreerLignes(TBaseXi& ABase, bool AOrdreInverse);

// The script's command, true when AArguments is one:
//   corrections preparer    creates the rows of CreerLignes in the server's
//                           base (from the last ident to the first)
bool ExecuterCommande(const std::vector<std::string>& AArguments, std::string& AReponse, TBaseXi& ABase);

}  // namespace CorrectionsSimulees
