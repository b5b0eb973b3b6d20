#pragma once
// Teachers of a test base beyond the first one TBaseServicesEssai makes:
// each another teacher sharing the first's rights profile, status and
// preferred subject, with his own constraints row (the table's defaults)
// and his own three logins.
#include <cstdint>

#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/people/TableTrv_Professeur.h"

namespace ProfesseursEssai {

inline uint32_t AutreProfesseur(TBaseServicesEssai& ABase, uint32_t APremier, const Chaine& ANom) {
  TXiProfesseur& professeurs = *ABase.Base().XiProfesseur();
  const TypeProfesseur premier = LignesEssai::Lire(professeurs, APremier);
  TypeProfesseur professeur;
  professeurs.InitialiserArticle(professeur);
  professeur.Nom = ANom;
  professeur.NumeroAutorisation = premier.NumeroAutorisation;
  professeur.NumeroStatut = premier.NumeroStatut;
  professeur.NumeroMatierePref = premier.NumeroMatierePref;
  professeur.NumeroAuthentifiant = ABase.CreerAuthentifiant(ANom + u".prof");
  professeur.NumeroAuthentifiantENT = ABase.CreerAuthentifiant(ANom + u".ent");
  professeur.NumeroAuthentifiantTessarin = ABase.CreerAuthentifiant(ANom + u".carnet");
  professeur.NumeroContraintes =
      LignesEssai::CreerLigne<TypeContraintesProfesseur>(*ABase.Base().XiContraintesProfesseur(), [](auto&) {});
  return professeurs.Creer(professeur);
}

}  // namespace ProfesseursEssai
