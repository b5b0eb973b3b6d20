// The pupil service's exam, options and certificates, on a small school base
// with the real classes service, and the exam-certificate and meta-subject
// link services as recording doubles (the certificate double makes and
// deletes its rows as the real one would): the same exam again, no exam,
// two exams sharing meta-subjects, the certificates' meta-subjects left
// out, a refused link creation passed over, a dead exam, the options and the
// A2 evaluation, the head teacher's opinion, and the certificates' states
// and dates.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceTrv_RelationMetaMatiereEleve.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "services/structure/ImplServiceTrv_Classe.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_AvisChefDEtablissement.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"

namespace ServicesEleveExamenTest {

using V = std::vector<std::string>;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Partiel;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class ElevesExamen : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    // The certificate rows come and go as the real service would make them.
    D.Simuler(DescriptionServiceInfosBrevetEleve, [this](int32_t ASlot, void* const* A) {
      const Chaine methode = DescriptionServiceInfosBrevetEleve.Methodes[ASlot].Nom;
      if (methode == u"Creer") {
        TypeInfosBrevetEleve infos{};
        infos.NumeroEleve = ArgumentService<uint32_t>(A, 0);
        infos.NumeroPalier = ArgumentService<uint32_t>(A, 1);
        infos.NumeroRelationElevePilier = ArgumentService<uint32_t>(A, 2);
        ArgumentService<uint32_t>(A, 3) = LigneBrute(*Base().XiInfosBrevetEleve(), infos);
      } else if (methode == u"Supprimer") {
        ASSERT_TRUE(Base().XiInfosBrevetEleve()->Supprimer(ArgumentService<uint32_t>(A, 0)));
      }
    });
    D.Simuler(DescriptionServiceRelationMetaMatiereEleve);
    CreerService<TServiceClasse>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceEleve>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceEleve>(B.Liste());
    TypePalier palier{};
    palier.Code = u"P3";
    P3 = LigneBrute(*Base().XiPalier(), palier);
    Eleve = CreerEleve(u"DUPONT");
  }
  void TearDown() override { Service.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  // A pupil with the rows a pupil needs.
  uint32_t CreerEleve(const Chaine& ANom) { return B.CreerEleve(ANom, 0); }
  TypeEleve LireEleve(uint32_t ANumero) const { return Lire(*Base().XiEleve(), ANumero); }
  void Changer(uint32_t AEleve, const std::function<void(TypeEleve&)>& AChangement) {
    LignesEssai::Changer(*Base().XiEleve(), AEleve, AChangement);
  }

  uint32_t Examen(const Chaine& ALibelle) {
    TypeExamenScolaire examen{};
    examen.LibelleCourt = ALibelle;
    examen.LibelleLong = ALibelle;
    return LigneBrute(*Base().XiExamenScolaire(), examen);
  }
  uint32_t MetaMatiere(const Chaine& ALibelle, TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur) {
    TypeMetaMatiere meta{};
    meta.Libelle = ALibelle;
    meta.OrigineCreation = AOrigine;
    return LigneBrute(*Base().XiMetaMatiere(), meta);
  }
  void Epreuve(uint32_t AExamen, uint32_t AMeta) {
    TypeRelationExamenScolaireMetaMatiere epreuve{};
    epreuve.NumeroExamenScolaire = AExamen;
    epreuve.NumeroMetaMatiere = AMeta;
    LigneBrute(*Base().XiRelationExamenScolaireMetaMatiere(), epreuve);
  }
  uint32_t Matiere(uint32_t AMeta) {
    TypeMatiere matiere{};
    matiere.Code = u"M" + DepuisUtf8(N(++FMatieres));
    matiere.NumeroMetaMatiere = AMeta;
    return LigneBrute(*Base().XiMatiere(), matiere);
  }
  uint32_t Lien(uint32_t AMeta, uint32_t AEleve) {
    TypeRelationMetaMatiereEleve lien{};
    lien.NumeroMetaMatiere = AMeta;
    lien.NumeroEleve = AEleve;
    return LigneBrute(*Base().XiRelationMetaMatiereEleve(), lien);
  }
  // A class of the exam, the pupil in it for the whole year.
  uint32_t Classe(uint32_t AExamen, uint32_t AEleve) {
    TypeClasse classe{};
    classe.Nom = u"C" + DepuisUtf8(N(++FClasses));
    classe.NumeroExamenScolaire = AExamen;
    const uint32_t numero = LigneBrute(*Base().XiClasse(), classe);
    TypeRelationRessourceEleve appartenance{};
    appartenance.GenreRessource = TypeGenreRessource::Classe;
    appartenance.NumeroRessource = numero;
    appartenance.NumeroEleve = AEleve;
    appartenance.DateDebut = Base().ParametresAnnee()->GetPremiereDate();
    appartenance.DateFin = Base().ParametresAnnee()->GetDerniereDate();
    LigneBrute(*Base().XiRelationRessourceEleve(), appartenance);
    return numero;
  }
  uint32_t ExamenDeClasse(uint32_t AClasse) const { return Lire(*Base().XiClasse(), AClasse).NumeroExamenScolaire; }
  uint32_t InfosP3(uint32_t AEleve) const { return Base().XiInfosBrevetEleve()->NumeroInfosBrevetP3(AEleve); }
  uint32_t CreerInfosP3(uint32_t AEleve) {
    TypeInfosBrevetEleve infos{};
    infos.NumeroEleve = AEleve;
    infos.NumeroPalier = P3;
    return LigneBrute(*Base().XiInfosBrevetEleve(), infos);
  }

  V Journal() const { return D.Journal(); }
  std::string Etat() const { return B.EtatComplet(); }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceEleve> Service;
  uint32_t P3 = 0;
  uint32_t Eleve = 0;

 private:
  uint32_t FMatieres = 0;
  uint32_t FClasses = 0;
};

// ---- The exam

// The same exam again: no meta-subject link, but the missing "P3" row and
// the classes without exam.
TEST_F(ElevesExamen, LeMemeExamen) {
  const uint32_t examen = Examen(u"DNB");
  const uint32_t autreExamen = Examen(u"CFG");
  Epreuve(examen, MetaMatiere(u"FRANCAIS"));
  Changer(Eleve, [&](TypeEleve& E) { E.NumeroExamenScolaire = examen; });
  const uint32_t sansExamen = Classe(0, Eleve);
  const uint32_t avecExamen = Classe(autreExamen, Eleve);
  const uint32_t autreEleve = Classe(0, CreerEleve(u"MARTIN"));

  Service->ModifierExamenScolaire(Eleve, examen);
  EXPECT_EQ(LireEleve(Eleve).NumeroExamenScolaire, examen);
  EXPECT_EQ(Journal(), V{"IServiceInfosBrevetEleve.Creer(" + N(Eleve) + "," + N(P3) + ",0)"});
  EXPECT_NE(InfosP3(Eleve), 0u);
  EXPECT_EQ(ExamenDeClasse(sansExamen), examen);
  EXPECT_EQ(ExamenDeClasse(avecExamen), autreExamen);
  EXPECT_EQ(ExamenDeClasse(autreEleve), 0u);

  // Once there, the row is not made again.
  Service->ModifierExamenScolaire(Eleve, examen);
  EXPECT_EQ(Journal().size(), 1u);
}

// No exam: the "P3" row goes, the classes stay, the old exam's links go and
// none is made.
TEST_F(ElevesExamen, SansExamen) {
  const uint32_t examen = Examen(u"DNB");
  const uint32_t meta = MetaMatiere(u"FRANCAIS");
  Epreuve(examen, meta);
  Matiere(meta);
  Changer(Eleve, [&](TypeEleve& E) { E.NumeroExamenScolaire = examen; });
  const uint32_t infos = CreerInfosP3(Eleve);
  const uint32_t lien = Lien(meta, Eleve);
  Lien(meta, CreerEleve(u"MARTIN"));
  const uint32_t classe = Classe(0, Eleve);

  Service->ModifierExamenScolaire(Eleve, 0);
  EXPECT_EQ(LireEleve(Eleve).NumeroExamenScolaire, 0u);
  EXPECT_EQ(Journal(), (V{"IServiceInfosBrevetEleve.Supprimer(" + N(infos) + ")",
                          "IServiceRelationMetaMatiereEleve.SupprimerTableau([" + N(lien) + "],0)"}));
  EXPECT_EQ(InfosP3(Eleve), 0u);
  EXPECT_EQ(ExamenDeClasse(classe), 0u);
}

// Between two exams: the shared meta-subjects keep their links, the old
// ones lose them, the new ones get one per subject (or one without subject),
// the certificates' meta-subjects none; a refused creation is passed over.
TEST_F(ElevesExamen, ChangementDExamen) {
  const uint32_t ancien = Examen(u"DNB");
  const uint32_t nouveau = Examen(u"CFG");
  const uint32_t quitte = MetaMatiere(u"LATIN");
  const uint32_t partagee = MetaMatiere(u"FRANCAIS");
  const uint32_t avecMatieres = MetaMatiere(u"SCIENCES");
  const uint32_t sansMatiere = MetaMatiere(u"ORAL");
  const uint32_t b2i = MetaMatiere(u"B2I", OCMM_Pre_B2I);
  const uint32_t a2 = MetaMatiere(u"A2", OCMM_Pre_NiveauA2EnLangueEtrangere);
  Matiere(b2i);
  Matiere(a2);
  const uint32_t s1 = Matiere(avecMatieres);
  const uint32_t s2 = Matiere(avecMatieres);
  for (const uint32_t meta : {quitte, partagee}) Epreuve(ancien, meta);
  for (const uint32_t meta : {partagee, avecMatieres, sansMatiere, b2i, a2}) Epreuve(nouveau, meta);
  Changer(Eleve, [&](TypeEleve& E) { E.NumeroExamenScolaire = ancien; });
  CreerInfosP3(Eleve);
  const uint32_t lienQuitte = Lien(quitte, Eleve);
  Lien(partagee, Eleve);

  D.EchouerAuAppel(2, [] { throw Exception(u"déjà là"); });
  Service->ModifierExamenScolaire(Eleve, nouveau);
  const std::string e = N(Eleve);
  EXPECT_EQ(Journal(), (V{"IServiceRelationMetaMatiereEleve.SupprimerTableau([" + N(lienQuitte) + "],0)",
                          "IServiceRelationMetaMatiereEleve.Creer(" + N(avecMatieres) + "," + e + "," + N(s1) + ")",
                          "IServiceRelationMetaMatiereEleve.Creer(" + N(avecMatieres) + "," + e + "," + N(s2) + ")",
                          "IServiceRelationMetaMatiereEleve.Creer(" + N(sansMatiere) + "," + e + ",0)"}));
  EXPECT_EQ(LireEleve(Eleve).NumeroExamenScolaire, nouveau);
}

TEST_F(ElevesExamen, RefusEtExamenInexistant) {
  const uint32_t examen = Examen(u"DNB");
  const uint32_t classe = Classe(0, Eleve);
  const std::string avant = Etat();
  // An exam without row: refused before anything.
  EXPECT_THROW(Service->ModifierExamenScolaire(Eleve, examen + 10), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierExamenScolaire(Eleve + 10, examen), EExceptionArticleInexistant);
  EXPECT_EQ(Journal(), V{});
  // The certificate service's refusal undoes the pupil's change.
  D.EchouerAuAppel(1, [] { throw Exception(u"refusé"); });
  EXPECT_THROW(Service->ModifierExamenScolaire(Eleve, examen), Exception);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(ExamenDeClasse(classe), 0u);
  // The array form counts the pupils done.
  D.EchouerAuAppel(0, {});
  const std::vector<uint32_t> eleves{Eleve, Eleve + 10};
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Service->ModifierExamenScolaireTableau(eleves, examen, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(ResultatsServicesEssai::Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{Eleve + 10});
}

// ---- Options

TEST_F(ElevesExamen, OptionHistoireDesArts) {
  // Without exam the option is left as it is.
  Service->ModifierOptionHistoireDesArts(Eleve, true);
  EXPECT_FALSE(LireEleve(Eleve).OptionHistoireDesArts);
  Changer(Eleve, [&](TypeEleve& E) { E.NumeroExamenScolaire = Examen(u"DNB"); });
  Service->ModifierOptionHistoireDesArts(Eleve, true);
  EXPECT_TRUE(LireEleve(Eleve).OptionHistoireDesArts);
  EXPECT_EQ(Journal(), V{});
}

TEST_F(ElevesExamen, OptionEtEvaluationA2LangueRegionale) {
  // Without the option the evaluation does nothing, even 0.
  for (const uint32_t valeur : {0u, 2u}) Service->ModifierEvaluationA2LangueRegionale(Eleve, valeur);
  EXPECT_EQ(Journal(), V{});
  EXPECT_EQ(InfosP3(Eleve), 0u);

  Service->ModifierOptionLangueRegionaleA2(Eleve, true);
  EXPECT_TRUE(LireEleve(Eleve).OptionLangueRegionaleA2);
  const uint32_t infos = InfosP3(Eleve);
  ASSERT_NE(infos, 0u);
  Service->ModifierEvaluationA2LangueRegionale(Eleve, 2);
  // Cleared, the option leaves the evaluation to a pupil who no longer has
  // one to change.
  Service->ModifierOptionLangueRegionaleA2(Eleve, false);
  EXPECT_FALSE(LireEleve(Eleve).OptionLangueRegionaleA2);
  EXPECT_EQ(Journal(), (V{"IServiceInfosBrevetEleve.Creer(" + N(Eleve) + "," + N(P3) + ",0)",
                          "IServiceInfosBrevetEleve.ModifierEvaluationA2LangueRegionale(" + N(infos) + ",1)",
                          "IServiceInfosBrevetEleve.ModifierEvaluationA2LangueRegionale(" + N(infos) + ",2)"}));
}

// The option and its evaluation go together: a refused evaluation leaves
// the option as it was.
TEST_F(ElevesExamen, OptionA2RefuseeRienNeChange) {
  CreerInfosP3(Eleve);
  const std::string avant = Etat();
  D.EchouerAuAppel(1, [] { throw Exception(u"refusé"); });
  EXPECT_THROW(Service->ModifierOptionLangueRegionaleA2(Eleve, true), Exception);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ElevesExamen, AvisChefDEtablissement) {
  TypeAvisChefDEtablissement avis{};
  avis.Libelle = u"Favorable";
  const uint32_t favorable = LigneBrute(*Base().XiAvisChefDEtablissement(), avis);
  // Without "P3" row, or without pupil: nothing.
  const std::string avant = Etat();
  Service->ModifierAvisChefDEtablissement(Eleve, favorable);
  Service->ModifierAvisChefDEtablissement(Eleve + 10, favorable);
  EXPECT_EQ(Etat(), avant);
  const uint32_t infos = CreerInfosP3(Eleve);
  Service->ModifierAvisChefDEtablissement(Eleve, favorable);
  EXPECT_EQ(Lire(*Base().XiInfosBrevetEleve(), infos).NumeroAvisChefDEtablissement, favorable);
  EXPECT_EQ(Journal(), V{});
}

// ---- Certificates

// Each certificate's state: delivered keeps the date; another state clears
// the date of ASSR1, ASSR2 and PSC1, and keeps that of APER and APS.
TEST_F(ElevesExamen, EtatsEtDatesDesAttestations) {
  using TEtat = void (IServiceEleve::*)(uint32_t, TypeEtatAttestation);
  using TDate = void (IServiceEleve::*)(uint32_t, TDateTime);
  struct Cas {
    const char* nom;
    TEtat etat;
    TDate date;
    TypeEtatAttestation TypeEleve::*champEtat;
    TDateTime TypeEleve::*champDate;
    bool dateEffacee;
  };
  const Cas cas[] = {
      {"APER", &IServiceEleve::ModifierAPER, &IServiceEleve::ModifierDateAPER, &TypeEleve::APER, &TypeEleve::DateAPER,
       false},
      {"APS", &IServiceEleve::ModifierAPS, &IServiceEleve::ModifierDateAPS, &TypeEleve::APS, &TypeEleve::DateAPS,
       false},
      {"ASSR1", &IServiceEleve::ModifierASSR1, &IServiceEleve::ModifierDateASSR1, &TypeEleve::ASSR1,
       &TypeEleve::DateASSR1, true},
      {"ASSR2", &IServiceEleve::ModifierASSR2, &IServiceEleve::ModifierDateASSR2, &TypeEleve::ASSR2,
       &TypeEleve::DateASSR2, true},
      {"PSC1", &IServiceEleve::ModifierPSC1, &IServiceEleve::ModifierDatePSC1, &TypeEleve::PSC1, &TypeEleve::DatePSC1,
       true},
  };
  const TDateTime date = 46000;
  for (const Cas& c : cas) {
    IServiceEleve& service = *Service;
    (service.*c.date)(Eleve, date);
    (service.*c.etat)(Eleve, ATT_Delivree);
    EXPECT_EQ(LireEleve(Eleve).*c.champEtat, ATT_Delivree) << c.nom;
    EXPECT_EQ(LireEleve(Eleve).*c.champDate, date) << c.nom;
    for (const TypeEtatAttestation etat : {ATT_NonDelivree, ATT_NonRempli}) {
      (service.*c.date)(Eleve, date);
      (service.*c.etat)(Eleve, etat);
      EXPECT_EQ(LireEleve(Eleve).*c.champEtat, etat) << c.nom;
      EXPECT_EQ(LireEleve(Eleve).*c.champDate, c.dateEffacee ? 0 : date) << c.nom;
    }
    EXPECT_THROW((service.*c.etat)(Eleve + 10, ATT_Delivree), EExceptionArticleInexistant) << c.nom;
    EXPECT_THROW((service.*c.date)(Eleve + 10, date), EExceptionArticleInexistant) << c.nom;
  }
  EXPECT_EQ(Journal(), V{});
}

TEST_F(ElevesExamen, NiveauASSR) {
  struct Cas {
    TypeNiveauASSR niveau;
    TypeEtatAttestation assr1;
    TypeEtatAttestation assr2;
  };
  const Cas cas[] = {
      {TypeNiveauASSR::ASSR_Niveau1, ATT_Delivree, ATT_NonRempli},
      {TypeNiveauASSR::ASSR_Niveau2, ATT_NonRempli, ATT_Delivree},
      {TypeNiveauASSR::ASSR_Tous, ATT_Delivree, ATT_Delivree},
      {TypeNiveauASSR::ASSR_Aucun, ATT_NonRempli, ATT_NonRempli},
      {static_cast<TypeNiveauASSR>(9), ATT_NonRempli, ATT_NonRempli},
  };
  Changer(Eleve, [](TypeEleve& E) {
    E.DateASSR1 = 45000;
    E.DateASSR2 = 45001;
  });
  for (const Cas& c : cas) {
    Changer(Eleve, [](TypeEleve& E) { E.ASSR1 = E.ASSR2 = ATT_NonDelivree; });
    Service->ModifierNiveauASSR(Eleve, c.niveau);
    EXPECT_EQ(LireEleve(Eleve).ASSR1, c.assr1) << static_cast<int>(c.niveau);
    EXPECT_EQ(LireEleve(Eleve).ASSR2, c.assr2) << static_cast<int>(c.niveau);
    // The dates stay.
    EXPECT_EQ(LireEleve(Eleve).DateASSR1, 45000);
    EXPECT_EQ(LireEleve(Eleve).DateASSR2, 45001);
  }
}

// The certificates' array twins count the pupils done.
TEST_F(ElevesExamen, TableauxDesAttestations) {
  const uint32_t autre = CreerEleve(u"MARTIN");
  const std::vector<uint32_t> eleves{Eleve, autre};
  const std::function<IPtr<IResultat>()> appels[] = {
      [&] { return Service->ModifierAPERTableau(eleves, ATT_Delivree, OOT_ContinuerSiErreurRetourSucces); },
      [&] { return Service->ModifierDateAPSTableau(eleves, 45000, OOT_ContinuerSiErreurRetourSucces); },
      [&] { return Service->ModifierASSR2Tableau(eleves, ATT_Delivree, OOT_ContinuerSiErreurRetourSucces); },
      [&] {
        return Service->ModifierNiveauASSRTableau(eleves, TypeNiveauASSR::ASSR_Tous, OOT_ContinuerSiErreurRetourSucces);
      },
      [&] { return Service->ModifierOptionHistoireDesArtsTableau(eleves, true, OOT_ContinuerSiErreurRetourSucces); },
  };
  for (const auto& appel : appels) {
    const IPtr<IResultatOperationTableau> partiel = Partiel(appel());
    ASSERT_TRUE(partiel);
    EXPECT_EQ(partiel->NombreReussites(), 2);
  }
  for (const uint32_t eleve : eleves) {
    EXPECT_EQ(LireEleve(eleve).APER, ATT_Delivree);
    EXPECT_EQ(LireEleve(eleve).DateAPS, 45000);
    EXPECT_EQ(LireEleve(eleve).ASSR1, ATT_Delivree);
  }
}

}  // namespace ServicesEleveExamenTest
