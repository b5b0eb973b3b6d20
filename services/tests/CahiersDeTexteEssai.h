#pragma once
// What the tests of the services of the lesson-book elements (lesson
// contents, homework) share: a test base with recording doubles of the
// entry, link and document services whose actions change the tables as the
// real services would, the rows those services read made straight in the
// tables, the element lists read back, and a temporary folder for the
// documents' files. Included by those tests only.
//   class Contenus : public TCahiersDeTexteEssai {
//     void SetUp() override { DeclarerServicesInterfaces(); SimulerServicesCahier(); ... }
//   };
// Main thread only.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/Domaine.h"
#include "link/ImplConfigurationFichierExterne.h"
#include "platform/Texte.h"
#include "services/communication/ImplServiceCP_FichierExterne.h"
#include "services/interfaces/DescriptionService.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_DocumentJoint.h"
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement.h"
#include "services/interfaces/ServiceTrv_RelationDocumentJointTAF.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgressionElement.h"
#include "services/lesson-book/ImplServiceTrv_DocumentJoint.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DossiersFichiersExternesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"

class TCahiersDeTexteEssai : public ::testing::Test {
 protected:
  // The program's folder of the documents' files, when made, removed
  // before the base goes.
  ~TCahiersDeTexteEssai() override {
    if (!FDossier.empty()) LibererDossierProgrammeEssai(FDossier);
  }

  TBaseXiTrv& Base() const { return B.Base(); }

  static std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
  static TypeDomaine Semaines(std::initializer_list<uint8_t> ASemaines) {
    TypeDomaine domaine;
    for (const uint8_t semaine : ASemaines) domaine.Inclure(semaine);
    return domaine;
  }

  // The entries', their links' and the documents' services as doubles.
  void SimulerServicesCahier() {
    SimulerLiensCahier();
    SimulerLiensDossier();
    SimulerLiensDocuments();
    SimulerCahiers();
    SimulerDocuments();
  }

  // An entry of the course over the weeks, made straight in the table.
  uint32_t Cahier(uint32_t ACours, const TypeDomaine& ADomaine) {
    TypeCahierDeTexte c{};
    c.NumeroCours = ACours;
    c.Domaine = ADomaine;
    return LignesEssai::LigneBrute(*Base().XiCahierDeTexte(), c);
  }
  uint32_t Dossier(const Chaine& ATitre) {
    TypeDossierProgression dossier{};
    dossier.Titre = ATitre;
    return LignesEssai::LigneBrute(*Base().XiDossierProgression(), dossier);
  }
  // Each its own published name: the owner's names are unique.
  uint32_t Document() {
    TypeDocumentJoint document{};
    document.LienExterne.LibellePublie = DepuisUtf8("doc" + std::to_string(++FDocuments));
    const uint32_t numero = LignesEssai::LigneBrute(*Base().XiDocumentJoint(), document);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t Lier(uint32_t ADocument, TypeGenreElementCDT AGenre, uint32_t AElement) {
    TypeRelationDocumentJointTAF r{};
    r.NumeroDocumentJoint = ADocument;
    r.GenreElementCDT = AGenre;
    r.NumeroElementCDT = AElement;
    return LignesEssai::LigneBrute(*Base().XiRelationDocumentJointTAF(), r);
  }

  // The course's entry of that week alone, 0 when none.
  uint32_t CahierDeSemaine(uint32_t ACours, uint8_t ASemaine) const {
    return Base().XiCahierDeTexte()->NumeroCahierDeTexte(ACours, Semaines({ASemaine}));
  }
  // The entry's elements of that kind, in their order.
  std::vector<uint32_t> ElementsDeCahier(uint32_t ACahier, TypeGenreElementCDT AGenre) const {
    const TCardinalDynArray elements =
        Base().XiRelationCahierDeTexteElement()->NumerosElementsDeCahierDeTexte(ACahier, AGenre);
    return {elements.begin(), elements.end()};
  }
  std::vector<uint32_t> DocumentsDElement(uint32_t AElement, TypeGenreElementCDT AGenre) const {
    const TCardinalDynArray documents = Base().XiRelationDocumentJointTAF()->NumerosDocumentsDElement(AElement, AGenre);
    return {documents.begin(), documents.end()};
  }

  // The real external files' and documents' services over a temporary
  // program folder (sub-folder "DocJoint/1" for the documents); the
  // program's folder.
  std::filesystem::path PreparerFichiers(const char* AModele) {
    std::filesystem::path programme;
    EXPECT_TRUE(CreerDossierProgrammeEssai(AModele, FDossier, programme));
    Base().XiFichierExterne()->SetInstanciateurConfiguration(
        new TInstanciateurDossiersEssai(&Base(), DepuisUtf8(programme.string() + "/"), {{1, u"DocJoint\\1", {}}}));
    CreerService<TServiceFichierExterne>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceDocumentJoint>(B.Liste(), &B.Base(), B.NetBase());
    return programme;
  }
  // The teacher whose documents' files go under "DocJoint/1/42".
  uint32_t ProprietaireDocuments() {
    TypeProfesseur professeur;
    Base().XiProfesseur()->InitialiserArticle(professeur);
    professeur.Nom = u"MARTIN";
    professeur.Ident = 42;
    const uint32_t numero = Base().XiProfesseur()->CreerArticle(professeur);
    EXPECT_NE(numero, 0u);
    return numero;
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};

 private:
  // The entry links: created at the end of their kind, given their folder
  // link, deleted.
  void SimulerLiensCahier() {
    const TDescriptionService* d = &DescriptionServiceRelationCahierDeTexteElement;
    TXiRelationCahierDeTexteElement* t = Base().XiRelationCahierDeTexteElement();
    D.Simuler(*d, [d, t](int32_t ASlot, void* const* A) {
      if (DoublesServicesEssai::Methode(*d, ASlot, u"Creer")) {
        TypeRelationCahierDeTexteElement r{};
        r.NumeroCahierDeTexte = ArgumentService<uint32_t>(A, 0);
        r.GenreElementCDT = ArgumentService<TypeGenreElementCDT>(A, 1);
        r.NumeroElementCDT = ArgumentService<uint32_t>(A, 2);
        r.Ordre = t->DernierOrdre(r.NumeroCahierDeTexte, r.GenreElementCDT) + 1;
        ArgumentService<uint32_t>(A, 3) = LignesEssai::LigneBrute(*t, r);
      } else if (DoublesServicesEssai::Methode(*d, ASlot, u"ModifierRelationDossierProgressionElement")) {
        LignesEssai::Changer(*t, ArgumentService<uint32_t>(A, 0), [&](TypeRelationCahierDeTexteElement& R) {
          R.NumeroRelationDossierProgressionElement = ArgumentService<uint32_t>(A, 1);
        });
      } else if (DoublesServicesEssai::Methode(*d, ASlot, u"SupprimerTableau")) {
        for (const uint32_t n : DoublesServicesEssai::Tableau(A, 1)) t->Supprimer(n);
      }
    });
  }
  void SimulerLiensDossier() {
    const TDescriptionService* d = &DescriptionServiceRelationDossierProgressionElement;
    TXiRelationDossierProgressionElement* t = Base().XiRelationDossierProgressionElement();
    D.Simuler(*d, [d, t](int32_t ASlot, void* const* A) {
      if (DoublesServicesEssai::Methode(*d, ASlot, u"Creer")) {
        TypeRelationDossierProgressionElement r{};
        r.NumeroDossierProgression = ArgumentService<uint32_t>(A, 0);
        r.GenreElementCDT = ArgumentService<TypeGenreElementCDT>(A, 1);
        r.NumeroElementCDT = ArgumentService<uint32_t>(A, 2);
        r.Ordre = t->DernierOrdreDeDossier(r.NumeroDossierProgression) + 1;
        ArgumentService<uint32_t>(A, 3) = LignesEssai::LigneBrute(*t, r);
      } else if (DoublesServicesEssai::Methode(*d, ASlot, u"SupprimerTableau")) {
        for (const uint32_t n : DoublesServicesEssai::Tableau(A, 1)) t->Supprimer(n);
      }
    });
  }
  void SimulerLiensDocuments() {
    const TDescriptionService* d = &DescriptionServiceRelationDocumentJointTAF;
    TXiRelationDocumentJointTAF* t = Base().XiRelationDocumentJointTAF();
    D.Simuler(*d, [d, t](int32_t ASlot, void* const* A) {
      if (DoublesServicesEssai::Methode(*d, ASlot, u"Creer")) {
        TypeRelationDocumentJointTAF r{};
        r.NumeroDocumentJoint = ArgumentService<uint32_t>(A, 0);
        r.GenreElementCDT = ArgumentService<TypeGenreElementCDT>(A, 1);
        r.NumeroElementCDT = ArgumentService<uint32_t>(A, 2);
        ArgumentService<uint32_t>(A, 3) = LignesEssai::LigneBrute(*t, r);
      } else if (DoublesServicesEssai::Methode(*d, ASlot, u"Supprimer")) {
        t->Supprimer(ArgumentService<uint32_t>(A, 0));
      } else if (DoublesServicesEssai::Methode(*d, ASlot, u"SupprimerTableau")) {
        for (const uint32_t n : DoublesServicesEssai::Tableau(A, 1)) t->Supprimer(n);
      }
    });
  }
  void SimulerCahiers() {
    const TDescriptionService* d = &DescriptionServiceCahierDeTexte;
    TXiCahierDeTexte* t = Base().XiCahierDeTexte();
    D.Simuler(*d, [d, t](int32_t ASlot, void* const* A) {
      if (DoublesServicesEssai::Methode(*d, ASlot, u"Creer")) {
        TypeCahierDeTexte c{};
        c.NumeroCours = ArgumentService<uint32_t>(A, 0);
        c.Domaine = ArgumentService<TypeDomaine>(A, 1);
        ArgumentService<uint32_t>(A, 2) = LignesEssai::LigneBrute(*t, c);
      } else if (DoublesServicesEssai::Methode(*d, ASlot, u"SupprimerTableau")) {
        for (const uint32_t n : DoublesServicesEssai::Tableau(A, 1)) t->Supprimer(n);
      }
    });
  }
  // A document goes with its links.
  void SimulerDocuments() {
    const TDescriptionService* d = &DescriptionServiceDocumentJoint;
    TXiDocumentJoint* documents = Base().XiDocumentJoint();
    TXiRelationDocumentJointTAF* liens = Base().XiRelationDocumentJointTAF();
    D.Simuler(*d, [d, documents, liens](int32_t ASlot, void* const* A) {
      if (!DoublesServicesEssai::Methode(*d, ASlot, u"Supprimer")) return;
      const uint32_t document = ArgumentService<uint32_t>(A, 0);
      for (const uint32_t lien : liens->NumerosRelationsDeDocument(document)) liens->Supprimer(lien);
      documents->Supprimer(document);
    });
  }

  int32_t FDocuments = 0;
  std::filesystem::path FDossier;
};
