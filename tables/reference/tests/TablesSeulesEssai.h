#pragma once
// Tables of people and classes made alone, without any of the tables they
// refer to: for the fixtures that fill them with plain rows (LignesEssai.h)
// and only need their numbers and names. The caller owns the table.
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"

inline TXiClasse* NouvelleTableClassesSeule() {
  return new TXiClasse(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr);
}

inline TXiEleve* NouvelleTableElevesSeule() {
  return new TXiEleve(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

inline TXiGroupe* NouvelleTableGroupesSeule() { return new TXiGroupe(nullptr, nullptr, nullptr, nullptr); }

inline TXiPersonnel* NouvelleTablePersonnelsSeule() {
  return new TXiPersonnel(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

inline TXiProfesseur* NouvelleTableProfesseursSeule() {
  return new TXiProfesseur(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}
