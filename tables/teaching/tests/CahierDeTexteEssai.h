#pragma once
// Test stand-ins for the lesson book: the courses' base, the teachers' and
// inspectors' tables, the staff base and an external-files table, then the
// lesson-book tables in the school base's order, with the genres of signers
// associated with their tables and every reference declared; helpers that
// create rows through the client/server creation.
#include <cstdint>
#include <memory>

#include "datacore/Referencement.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/reference/tests/BasePersonnelsEssai.h"
#include "tables/reference/tests/BaseProfesseursEssai.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"
#include "tables/lesson-book/TableTrv_VisaCahierDeTexte.h"
#include "tables/teaching/tests/BaseCoursEssai.h"

struct TCahierDeTexteEssai {
  TCahierDeTexteEssai();
  ~TCahierDeTexteEssai();

  uint32_t CreerCahier(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  uint32_t CreerCategorie(const char16_t* ALibelle,
                          TypeOrigineCreationCategorieCahierDeTexte AOrigine = OCCCDT_Utilisateur);
  uint32_t CreerContenu(const char16_t* ATitre, uint32_t ANumeroCategorie);
  uint32_t CreerTravail(TDateTime ADate, TypeGenreTravailAFaire AGenre = G2_AFaire);
  // A row of the external files made without checks.
  uint32_t CreerFichier(const char16_t* AChemin);
  uint32_t CreerDocument(uint32_t ANumeroProfesseur, const char16_t* ALibelle, TypeNatureLienExterne ANature,
                         uint32_t ANumeroFichier = 0);
  uint32_t CreerVisa(uint32_t ANumeroCahier, TypeGenreIndividu AGenre, uint32_t ANumeroIndividu, TDateTime ADate);

  TBaseCoursEssai C;
  TBaseProfesseursEssai Pr;
  TBasePersonnelsEssai P;
  TAssocParGenreValeurEtTable Assoc;
  std::unique_ptr<TXiFichierExterne> Fichiers;
  std::unique_ptr<TXiCategorieCahierDeTexte> Categories;
  std::unique_ptr<TXiContenuDeCours> Contenus;
  std::unique_ptr<TXiTravailAFaire> Travaux;
  std::unique_ptr<TXiCahierDeTexte> Cahiers;
  std::unique_ptr<TXiDocumentJoint> Documents;
  std::unique_ptr<TXiVisaCahierDeTexte> Visas;
};
