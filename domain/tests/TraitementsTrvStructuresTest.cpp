// The guarded operations on the forecast structures, the administrative-
// import mirrors and a few reference tables, run against stand-ins made from
// each interface's description alone (its generated stub hands every call
// to a recorder that writes "IServiceX.Methode(arguments)"): one call with
// the arguments given and True; False with one trace line when the call
// raises or the service is not registered; no call for an empty array;
// the new row made current after a creation; the links of a forecast
// structure to the subject-MEF relations it covers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "datacore/I_BaseTrans.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/TraitementsTrvStructures.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/TraceAppelsEssai.h"
#include "foundation/Erreur.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_AutorisationProfesseur.h"
#include "services/interfaces/ServiceTrv_Civilite.h"
#include "services/interfaces/ServiceTrv_Competence.h"
#include "services/interfaces/ServiceTrv_DivisionGEP.h"
#include "services/interfaces/ServiceTrv_EleveGEP.h"
#include "services/interfaces/ServiceTrv_GroupeGEP.h"
#include "services/interfaces/ServiceTrv_ProfesseurGEP.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationDisciplineStructurePRV.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationProfesseurProfesseurGEP.h"
#include "services/interfaces/ServiceTrv_RelationRelationsMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationServicesPrevisionnels.h"
#include "services/interfaces/ServiceTrv_RelationStructureMatiereMEF.h"
#include "services/interfaces/ServiceTrv_ResponsableGEP.h"
#include "services/interfaces/ServiceTrv_SalleGEP.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

namespace TraitementsTrvStructuresTest {

using TraceAppelsEssai::TTraceAppels;

using V = std::vector<std::string>;

// A parameter's value as the recorder writes it: numbers, flags, kinds and
// sets as integers, texts as they are, arrays as "[a,b]", durations in
// hours ("2h"), other records as "{}", out parameters as "_".
std::string TexteValeurTS(const TDescriptionParametre& AParametre, void* AValeur) {
  if (AParametre.Drapeau == DrapeauParametre::Out) return "_";
  if (AParametre.TableauOuvert) {
    const auto& tableau = *static_cast<const TypeTableauOuvert*>(AValeur);
    const auto* valeurs = static_cast<const uint32_t*>(tableau.PtrValeurs);
    std::string texte = "[";
    for (int32_t i = 0; i <= tableau.TailleMoinsUn; ++i) texte += (i != 0 ? "," : "") + std::to_string(valeurs[i]);
    return texte + "]";
  }
  const TTypeInfo& type = *AParametre.Type;
  const std::u16string_view nom(type.Nom);
  if (type.Kind == tkUString) return VersUtf8(*static_cast<const Chaine*>(AValeur));
  if (nom == u"TypeDuree")
    return std::to_string(std::lround(static_cast<const TypeDuree*>(AValeur)->FValeur * 24)) + "h";
  if (type.Kind == tkRecord) return "{}";
  if (nom == u"Integer") return std::to_string(*static_cast<const int32_t*>(AValeur));
  if (type.Kind == tkInteger || type.Kind == tkEnumeration || type.Kind == tkSet) {
    uint32_t valeur = 0;
    std::memcpy(&valeur, AValeur, static_cast<size_t>(std::min<int32_t>(type.Taille, 4)));
    return std::to_string(valeur);
  }
  return "?";
}

// The stand-in of one interface: the stub of its description, aggregated
// here, hands every call to Appeler, which notes it in the shared journal,
// runs the test's action (which may raise), raises when told to, writes the
// number created (when the test gives one) and answers Resultat.
class TDoublureTS final : public TObjetInterfacable, public IAppelService {
 public:
  TDoublureTS(const TDescriptionService& ADescription, V* AJournal)
      : TObjetInterfacable(true), FDescription(ADescription), FJournal(AJournal) {}

  void Appeler(int32_t ASlot, void* const* AArguments) override {
    const TDescriptionMethode& methode = FDescription.Methodes[ASlot];
    // A result comes first in the argument table.
    void* const* parametres = AArguments + (methode.Resultat != nullptr ? 1 : 0);
    std::string texte = VersUtf8(FDescription.Nom) + "." + VersUtf8(methode.Nom) + "(";
    for (int32_t i = 0; i < methode.NombreParametres; ++i)
      texte += (i != 0 ? "," : "") + TexteValeurTS(methode.Parametres[i], parametres[i]);
    FJournal->push_back(texte + ")");
    if (Action) Action(VersUtf8(methode.Nom), parametres);
    if (Refuser) throw Exception(u"refus");
    for (int32_t i = 0; i < methode.NombreParametres; ++i)
      if (NumeroCree && std::u16string_view(methode.Parametres[i].Nom) == u"ANumeroCree")
        *static_cast<uint32_t*>(parametres[i]) = NumeroCree();
    if (methode.Resultat != nullptr) *static_cast<IPtr<IResultat>*>(AArguments[0]) = Resultat;
  }

  std::function<void(const std::string&, void* const*)> Action;
  std::function<uint32_t()> NumeroCree;
  bool Refuser = false;
  IPtr<IResultat> Resultat;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    if (AIID == FDescription.Guid) {
      if (!FStub) FStub.reset(FDescription.CreerStub(this, CommeInterface()));
      *AObj = FStub->InterfaceService();
      return true;
    }
    return ChercherInterfaces<TDoublureTS, IAppelService>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  const TDescriptionService& FDescription;
  V* FJournal;
  std::unique_ptr<TStubService> FStub;
};

class TraitementsTrvStructures : public ::testing::Test {
 protected:
  void SetUp() override { FBase->SetServices(&FListe); }
  void TearDown() override { FBase->SetServices(nullptr); }

  // The stand-in of that interface, registered in the current base's list.
  TDoublureTS& Doublure(const TDescriptionService& ADescription) {
    IPtr<TDoublureTS>& doublure = FDoublures[&ADescription];
    if (!doublure) {
      doublure = IPtr<TDoublureTS>(new TDoublureTS(ADescription, &FJournal));
      FListe.SetProxy(ADescription.Guid, doublure->CommeInterface());
    }
    return *doublure;
  }

  TBaseCouranteEssai FBase{0, true};
  // Before the list, which the stand-ins outlive.
  V FJournal;
  TListeProxiesServicesInvocables FListe;
  std::map<const TDescriptionService*, IPtr<TDoublureTS>> FDoublures;
};

const TypeDuree cHeuresTS[] = {TypeDuree{0}, TypeDuree{1.0 / 24}, TypeDuree{2.0 / 24}};

// A guarded operation, its name in the trace, the interface it calls and
// the call expected.
struct TCasRoutineTS {
  const char* Nom;
  std::function<bool()> Appel;
  const TDescriptionService* Description;
  const char* Attendu;
};

const std::vector<TCasRoutineTS>& CasRoutinesTS() {
  static const std::vector<TCasRoutineTS> cas = {
      {"TraitementsTrv_ProfesseurPrevisionnel.Supprimer",
       [] { return TraitementsTrv_ProfesseurPrevisionnel::Supprimer(4); }, &DescriptionServiceProfesseurPrevisionnel,
       "IServiceProfesseurPrevisionnel.Supprimer(4)"},
      {"TraitementsTrv_ProfesseurPrevisionnel.InitialiserDuree",
       [] { return TraitementsTrv_ProfesseurPrevisionnel::InitialiserDuree(4, cHeuresTS[2]); },
       &DescriptionServiceProfesseurPrevisionnel, "IServiceProfesseurPrevisionnel.InitialiserDuree(4,2h)"},
      {"TraitementsTrv_ProfesseurGEP.Supprimer", [] { return TraitementsTrv_ProfesseurGEP::Supprimer(3, true); },
       &DescriptionServiceProfesseurGEP, "IServiceProfesseurGEP.Supprimer(3,1)"},
      {"TraitementsTrv_ProfesseurGEP.ModifierNom",
       [] { return TraitementsTrv_ProfesseurGEP::ModifierNom(3, u"DUPONT"); }, &DescriptionServiceProfesseurGEP,
       "IServiceProfesseurGEP.ModifierNom(3,DUPONT)"},
      {"TraitementsTrv_ProfesseurGEP.ModifierPrenom",
       [] { return TraitementsTrv_ProfesseurGEP::ModifierPrenom(3, u"Léa"); }, &DescriptionServiceProfesseurGEP,
       "IServiceProfesseurGEP.ModifierPrenom(3,Léa)"},
      {"TraitementsTrv_ServicePrevisionnel.Supprimer", [] { return TraitementsTrv_ServicePrevisionnel::Supprimer(5); },
       &DescriptionServiceServicePrevisionnel, "IServiceServicePrevisionnel.Supprimer(5)"},
      // OOT_ContinuerSiErreur is option 1.
      {"TraitementsTrv_ServicePrevisionnel.SupprimerTableau",
       [] {
         return TraitementsTrv_ServicePrevisionnel::SupprimerTableau({4, 2});
       },
       &DescriptionServiceServicePrevisionnel, "IServiceServicePrevisionnel.SupprimerTableau([4,2],1)"},
      {"TraitementsTrv_ServicePrevisionnel.ModifierSurModele",
       [] {
         TypeServicePrevisionnel service{};
         return TraitementsTrv_ServicePrevisionnel::ModifierSurModele(5, service);
       },
       &DescriptionServiceServicePrevisionnel, "IServiceServicePrevisionnel.ModifierSurModele(5,{})"},
      {"TraitementsTrv_ServicePrevisionnel.ActualisationDuree",
       [] {
         return TraitementsTrv_ServicePrevisionnel::ActualisationDuree(5, cHeuresTS[1], cHeuresTS[2], cHeuresTS[0]);
       },
       &DescriptionServiceServicePrevisionnel, "IServiceServicePrevisionnel.ActualisationDuree(5,1h,2h,0h)"},
      {"TraitementsTrv_ServicePrevisionnel.CreerAlignement",
       [] { return TraitementsTrv_ServicePrevisionnel::CreerAlignement(5); }, &DescriptionServiceServicePrevisionnel,
       "IServiceServicePrevisionnel.CreerAlignement(5)"},
      {"TraitementsTrv_ServicePrevisionnel.SupprimerAlignement",
       [] { return TraitementsTrv_ServicePrevisionnel::SupprimerAlignement(5); },
       &DescriptionServiceServicePrevisionnel, "IServiceServicePrevisionnel.SupprimerAlignement(5)"},
      {"TraitementsTrv_ServicePrevisionnel.DetacherDAlignement",
       [] { return TraitementsTrv_ServicePrevisionnel::DetacherDAlignement(5, true); },
       &DescriptionServiceServicePrevisionnel, "IServiceServicePrevisionnel.DetacherDAlignement(5,1)"},
      {"TraitementsTrv_ServicePrevisionnel.CreerFilsDePere",
       [] { return TraitementsTrv_ServicePrevisionnel::CreerFilsDePere(5, false); },
       &DescriptionServiceServicePrevisionnel, "IServiceServicePrevisionnel.CreerFilsDePere(5,0)"},
      {"TraitementsTrv_RelationMatiereMEF.Supprimer", [] { return TraitementsTrv_RelationMatiereMEF::Supprimer(6); },
       &DescriptionServiceRelationMatiereMEF, "IServiceRelationMatiereMEF.Supprimer(6)"},
      {"TraitementsTrv_RelationMatiereMEF.ModifierDureeMinimum",
       [] { return TraitementsTrv_RelationMatiereMEF::ModifierDureeMinimum(6, cHeuresTS[1]); },
       &DescriptionServiceRelationMatiereMEF, "IServiceRelationMatiereMEF.ModifierDureeMinimum(6,1h)"},
      {"TraitementsTrv_RelationMatiereMEF.ModifierDureeMaximum",
       [] { return TraitementsTrv_RelationMatiereMEF::ModifierDureeMaximum(6, cHeuresTS[2]); },
       &DescriptionServiceRelationMatiereMEF, "IServiceRelationMatiereMEF.ModifierDureeMaximum(6,2h)"},
      {"TraitementsTrv_RelationMatiereMEF.ModifierDureeDedoublee",
       [] { return TraitementsTrv_RelationMatiereMEF::ModifierDureeDedoublee(6, cHeuresTS[1]); },
       &DescriptionServiceRelationMatiereMEF, "IServiceRelationMatiereMEF.ModifierDureeDedoublee(6,1h)"},
      {"TraitementsTrv_RelationMatiereMEF.ModifierDureeClasseEtablissement",
       [] { return TraitementsTrv_RelationMatiereMEF::ModifierDureeClasseEtablissement(6, cHeuresTS[2]); },
       &DescriptionServiceRelationMatiereMEF, "IServiceRelationMatiereMEF.ModifierDureeClasseEtablissement(6,2h)"},
      {"TraitementsTrv_RelationMatiereMEF.ModifierDureeDedoubleeEtablissement",
       [] { return TraitementsTrv_RelationMatiereMEF::ModifierDureeDedoubleeEtablissement(6, cHeuresTS[0]); },
       &DescriptionServiceRelationMatiereMEF, "IServiceRelationMatiereMEF.ModifierDureeDedoubleeEtablissement(6,0h)"},
      {"TraitementsTrv_RelationMatiereMEF.ModifierDureeReduiteEtablissement",
       [] { return TraitementsTrv_RelationMatiereMEF::ModifierDureeReduiteEtablissement(6, cHeuresTS[1]); },
       &DescriptionServiceRelationMatiereMEF, "IServiceRelationMatiereMEF.ModifierDureeReduiteEtablissement(6,1h)"},
      // The set of whole class and reduced group: bits 0 and 2.
      {"TraitementsTrv_RelationMatiereMEF.CreerSiNecessaireStructurePRVPourDureesDuGenre",
       [] {
         return TraitementsTrv_RelationMatiereMEF::CreerSiNecessaireStructurePRVPourDureesDuGenre(
             6, TypeGenresDureePrev{gdpClasse, gdpReduite});
       },
       &DescriptionServiceRelationMatiereMEF,
       "IServiceRelationMatiereMEF.CreerSiNecessaireStructurePRVPourDureesDuGenre(6,5)"},
      {"TraitementsTrv_RelationMatiereMEF.ModifierRelationMere",
       [] { return TraitementsTrv_RelationMatiereMEF::ModifierRelationMere(6, 2); },
       &DescriptionServiceRelationMatiereMEF, "IServiceRelationMatiereMEF.ModifierRelationMere(6,2)"},
      {"TraitementsTrv_RelationRelationsMatiereMEF.Supprimer",
       [] { return TraitementsTrv_RelationRelationsMatiereMEF::Supprimer(8); },
       &DescriptionServiceRelationRelationsMatiereMEF, "IServiceRelationRelationsMatiereMEF.Supprimer(8)"},
      {"TraitementsTrv_StructurePRV.Supprimer", [] { return TraitementsTrv_StructurePRV::Supprimer(9); },
       &DescriptionServiceStructurePRV, "IServiceStructurePRV.Supprimer(9)"},
      {"TraitementsTrv_RelationStructureMatiereMEF.DetacherStructuresTableau",
       [] { return TraitementsTrv_RelationStructureMatiereMEF::DetacherStructuresTableau({1}); },
       &DescriptionServiceRelationStructureMatiereMEF,
       "IServiceRelationStructureMatiereMEF.DetacherStructuresTableau([1],1)"},
      {"TraitementsTrv_RelationProfesseurProfesseurGEP.Supprimer",
       [] { return TraitementsTrv_RelationProfesseurProfesseurGEP::Supprimer(2); },
       &DescriptionServiceRelationProfesseurProfesseurGEP, "IServiceRelationProfesseurProfesseurGEP.Supprimer(2)"},
      {"TraitementsTrv_ResponsableGEP.Supprimer", [] { return TraitementsTrv_ResponsableGEP::Supprimer(2); },
       &DescriptionServiceResponsableGEP, "IServiceResponsableGEP.Supprimer(2)"},
      {"TraitementsTrv_ResponsableGEP.ModifierSurModele",
       [] {
         TypeResponsableGEP responsable{};
         return TraitementsTrv_ResponsableGEP::ModifierSurModele(2, responsable);
       },
       &DescriptionServiceResponsableGEP, "IServiceResponsableGEP.ModifierSurModele(2,{})"},
      {"TraitementsTrv_SalleGEP.Supprimer", [] { return TraitementsTrv_SalleGEP::Supprimer(3); },
       &DescriptionServiceSalleGEP, "IServiceSalleGEP.Supprimer(3)"},
      {"TraitementsTrv_SalleGEP.ModifierNom", [] { return TraitementsTrv_SalleGEP::ModifierNom(3, u"B12"); },
       &DescriptionServiceSalleGEP, "IServiceSalleGEP.ModifierNom(3,B12)"},
      {"TraitementsTrv_StructureClassePrev.Supprimer", [] { return TraitementsTrv_StructureClassePrev::Supprimer(4); },
       &DescriptionServiceStructureClassePrev, "IServiceStructureClassePrev.Supprimer(4)"},
      {"TraitementsTrv_StructureClassePrev.ModifierNombreStructures",
       [] { return TraitementsTrv_StructureClassePrev::ModifierNombreStructures(4, 3); },
       &DescriptionServiceStructureClassePrev, "IServiceStructureClassePrev.ModifierNombreStructures(4,3)"},
      {"TraitementsTrv_RelationDisciplineStructurePRV.Supprimer",
       [] { return TraitementsTrv_RelationDisciplineStructurePRV::Supprimer(5); },
       &DescriptionServiceRelationDisciplineStructurePRV, "IServiceRelationDisciplineStructurePRV.Supprimer(5)"},
      {"TraitementsTrv_AutorisationProfesseur.ModifierSurModele",
       [] {
         TypeAutorisationProfesseur autorisation{};
         return TraitementsTrv_AutorisationProfesseur::ModifierSurModele(2, autorisation);
       },
       &DescriptionServiceAutorisationProfesseur, "IServiceAutorisationProfesseur.ModifierSurModele(2,{})"},
      {"TraitementsTrv_Civilite.Supprimer", [] { return TraitementsTrv_Civilite::Supprimer(3); },
       &DescriptionServiceCivilite, "IServiceCivilite.Supprimer(3)"},
      {"TraitementsTrv_Competence.Creer",
       [] {
         uint32_t cree = 99;
         return TraitementsTrv_Competence::Creer(4, -1, u"Lire", u"C1", true, cree);
       },
       &DescriptionServiceCompetence, "IServiceCompetence.Creer(4,-1,Lire,C1,1,_)"},
      {"TraitementsTrv_DivisionGEP.Supprimer", [] { return TraitementsTrv_DivisionGEP::Supprimer(3); },
       &DescriptionServiceDivisionGEP, "IServiceDivisionGEP.Supprimer(3)"},
      {"TraitementsTrv_DivisionGEP.ModifierNom", [] { return TraitementsTrv_DivisionGEP::ModifierNom(3, u"3A"); },
       &DescriptionServiceDivisionGEP, "IServiceDivisionGEP.ModifierNom(3,3A)"},
      {"TraitementsTrv_EleveGEP.Supprimer", [] { return TraitementsTrv_EleveGEP::Supprimer(6); },
       &DescriptionServiceEleveGEP, "IServiceEleveGEP.Supprimer(6)"},
      {"TraitementsTrv_EleveGEP.ModifierSurModele",
       [] { return TraitementsTrv_EleveGEP::ModifierSurModele(6, TypeEleveGEP{}); }, &DescriptionServiceEleveGEP,
       "IServiceEleveGEP.ModifierSurModele(6,{})"},
      {"TraitementsTrv_GroupeGEP.Supprimer", [] { return TraitementsTrv_GroupeGEP::Supprimer(2); },
       &DescriptionServiceGroupeGEP, "IServiceGroupeGEP.Supprimer(2)"},
      {"TraitementsTrv_GroupeGEP.ModifierNom", [] { return TraitementsTrv_GroupeGEP::ModifierNom(2, u"G1"); },
       &DescriptionServiceGroupeGEP, "IServiceGroupeGEP.ModifierNom(2,G1)"},
  };
  return cas;
}

// A creation, the call expected and the row the stand-in creates.
struct TCasCreationTS {
  std::function<bool()> Appel;
  const TDescriptionService* Description;
  const char* Attendu;
  std::function<TXiCourant*(TBaseXiTrv&)> Table;
  std::function<uint32_t(TBaseXiTrv&)> Ligne;
};

std::vector<TCasCreationTS> CasCreationsTS() {
  return {
      {[] { return TraitementsTrv_ProfesseurPrevisionnel::Creer(1, 2, 3); }, &DescriptionServiceProfesseurPrevisionnel,
       "IServiceProfesseurPrevisionnel.Creer(1,2,3,_)",
       [](TBaseXiTrv& B) -> TXiCourant* { return B.XiProfesseurPrevisionnel(); },
       [](TBaseXiTrv& B) {
         TypeProfesseurPrevisionnel r{};
         return CreerLigne(*B.XiProfesseurPrevisionnel(), r);
       }},
      {[] { return TraitementsTrv_ServicePrevisionnel::CreerSelonRelationMatiereMEFPourClassePrev(4, 5, true); },
       &DescriptionServiceServicePrevisionnel,
       "IServiceServicePrevisionnel.CreerSelonRelationMatiereMEFPourClassePrev(4,5,1,_)",
       [](TBaseXiTrv& B) -> TXiCourant* { return B.XiServicePrevisionnel(); },
       [](TBaseXiTrv& B) {
         TypeServicePrevisionnel r{};
         return CreerLigne(*B.XiServicePrevisionnel(), r);
       }},
      {[] { return TraitementsTrv_RelationRelationsMatiereMEF::Creer(6, 7); },
       &DescriptionServiceRelationRelationsMatiereMEF, "IServiceRelationRelationsMatiereMEF.Creer(6,7,_)",
       [](TBaseXiTrv& B) -> TXiCourant* { return B.XiRelationRelationsMatiereMEF(); },
       [](TBaseXiTrv& B) {
         TypeRelationRelationsMatiereMEF r{};
         return CreerLigne(*B.XiRelationRelationsMatiereMEF(), r);
       }},
      {[] { return TraitementsTrv_RelationStructureMatiereMEF::Creer(8, 9); },
       &DescriptionServiceRelationStructureMatiereMEF, "IServiceRelationStructureMatiereMEF.Creer(8,9,_)",
       [](TBaseXiTrv& B) -> TXiCourant* { return B.XiRelationStructureMatiereMEF(); },
       [](TBaseXiTrv& B) {
         TypeRelationStructureMatiereMEF r{};
         return CreerLigne(*B.XiRelationStructureMatiereMEF(), r);
       }},
      {[] { return TraitementsTrv_RelationServicesPrevisionnels::Creer(1, 2); },
       &DescriptionServiceRelationServicesPrevisionnels, "IServiceRelationServicesPrevisionnels.Creer(1,2,_)",
       [](TBaseXiTrv& B) -> TXiCourant* { return B.XiRelationServicesPrevisionnels(); },
       [](TBaseXiTrv& B) {
         TypeRelationServicesPrevisionnels r{};
         return CreerLigne(*B.XiRelationServicesPrevisionnels(), r);
       }},
      {[] { return TraitementsTrv_RelationDisciplineStructurePRV::Creer(3, 2, 4, GS_Groupe); },
       &DescriptionServiceRelationDisciplineStructurePRV, "IServiceRelationDisciplineStructurePRV.Creer(3,2,4,1,_)",
       [](TBaseXiTrv& B) -> TXiCourant* { return B.XiRelationDisciplineStructurePRV(); },
       [](TBaseXiTrv& B) {
         TypeRelationDisciplineStructurePRV r{};
         return CreerLigne(*B.XiRelationDisciplineStructurePRV(), r);
       }},
  };
}

TEST_F(TraitementsTrvStructures, UnAppelPuisVrai) {
  for (const TCasRoutineTS& c : CasRoutinesTS()) {
    FJournal.clear();
    Doublure(*c.Description);
    EXPECT_TRUE(c.Appel()) << c.Nom;
    EXPECT_EQ(FJournal, V{c.Attendu}) << c.Nom;
  }
}

// A raising service: False, the call made once, one trace line with the
// exception's text after the operation's name.
TEST_F(TraitementsTrvStructures, ExceptionDonneFauxEtUneLigne) {
  TTraceAppels trace("traitements-structures");
  V attendues;
  for (const TCasRoutineTS& c : CasRoutinesTS()) {
    FJournal.clear();
    Doublure(*c.Description).Refuser = true;
    EXPECT_FALSE(c.Appel()) << c.Nom;
    EXPECT_EQ(FJournal, V{c.Attendu}) << c.Nom;
    attendues.push_back(std::string(c.Nom) + " : refus");
  }
  const V lignes = trace.Lignes();
  ASSERT_EQ(lignes.size(), attendues.size());
  for (size_t i = 0; i < lignes.size(); ++i) EXPECT_NE(lignes[i].find(attendues[i]), std::string::npos) << lignes[i];
}

// An interface the current base does not register: False, and the trace
// names the missing GUID.
TEST_F(TraitementsTrvStructures, ServiceNonRecenseDonneFaux) {
  TTraceAppels trace("traitements-structures");
  V attendues;
  for (const TCasRoutineTS& c : CasRoutinesTS()) {
    EXPECT_FALSE(c.Appel()) << c.Nom;
    attendues.push_back(std::string(c.Nom) + " : Service non recensé " + VersUtf8(GUIDToString(c.Description->Guid)));
  }
  for (const TCasCreationTS& c : CasCreationsTS()) {
    EXPECT_FALSE(c.Appel()) << c.Attendu;
    attendues.push_back("Service non recensé " + VersUtf8(GUIDToString(c.Description->Guid)));
  }
  EXPECT_TRUE(FJournal.empty());
  const V lignes = trace.Lignes();
  ASSERT_EQ(lignes.size(), attendues.size());
  for (size_t i = 0; i < lignes.size(); ++i) EXPECT_NE(lignes[i].find(attendues[i]), std::string::npos) << lignes[i];
  // Without any list either.
  FBase->SetServices(nullptr);
  EXPECT_FALSE(TraitementsTrv_DivisionGEP::Supprimer(3));
}

TEST_F(TraitementsTrvStructures, TableauVideSansAppel) {
  for (const TDescriptionService* d :
       {&DescriptionServiceServicePrevisionnel, &DescriptionServiceRelationStructureMatiereMEF})
    Doublure(*d).Refuser = true;
  EXPECT_TRUE(TraitementsTrv_ServicePrevisionnel::SupprimerTableau({}));
  EXPECT_TRUE(TraitementsTrv_RelationStructureMatiereMEF::DetacherStructuresTableau({}));
  EXPECT_TRUE(FJournal.empty());
  // Not even a service is needed.
  FBase->SetServices(nullptr);
  EXPECT_TRUE(TraitementsTrv_ServicePrevisionnel::SupprimerTableau({}));
}

// The service goes on past its failed elements and answers them in its
// partial result: the others are processed, the operation answers False.
TEST_F(TraitementsTrvStructures, TableauAvecEchecs) {
  TXiServicePrevisionnel& services = *FBase->XiServicePrevisionnel();
  std::vector<uint32_t> numeros;
  for (int i = 0; i < 3; ++i) {
    TypeServicePrevisionnel service{};
    numeros.push_back(CreerLigne(services, service));
  }
  TDoublureTS& doublure = Doublure(DescriptionServiceServicePrevisionnel);
  doublure.Action = [&](const std::string&, void* const* AParametres) {
    const TOpenArray<uint32_t> tableau = OuvertService<uint32_t>(AParametres, 0);
    // The second one is refused; the option says to go on.
    for (int32_t i = 0; i < tableau.Length(); ++i)
      if (i != 1) services.Supprimer(tableau.begin()[i]);
    doublure.Resultat = NouvelleErreur(u"Erreur(s) lors de la suppression d'un tableau d'articles");
  };
  EXPECT_FALSE(TraitementsTrv_ServicePrevisionnel::SupprimerTableau(numeros));
  EXPECT_EQ(FJournal, V{"IServiceServicePrevisionnel.SupprimerTableau([" + std::to_string(numeros[0]) + "," +
                        std::to_string(numeros[1]) + "," + std::to_string(numeros[2]) + "],1)"});
  EXPECT_FALSE(services.ArticleExiste(numeros[0]));
  EXPECT_TRUE(services.ArticleExiste(numeros[1]));
  EXPECT_FALSE(services.ArticleExiste(numeros[2]));
  // Every element done: True.
  doublure.Action = nullptr;
  doublure.Resultat = nullptr;
  EXPECT_TRUE(TraitementsTrv_ServicePrevisionnel::SupprimerTableau({numeros[1]}));
}

// A creation answers True when the new row is current in its table; False
// when the creation raised, or when its number designates no row.
TEST_F(TraitementsTrvStructures, CreationRendLaLigneCourante) {
  for (const TCasCreationTS& c : CasCreationsTS()) {
    TDoublureTS& doublure = Doublure(*c.Description);
    uint32_t cree = 0;
    doublure.NumeroCree = [&] { return cree = c.Ligne(*FBase.Base); };
    FJournal.clear();
    EXPECT_TRUE(c.Appel()) << c.Attendu;
    EXPECT_EQ(FJournal, V{c.Attendu});
    ASSERT_NE(cree, 0u) << c.Attendu;
    EXPECT_EQ(c.Table(*FBase.Base)->GestionCourant()->NumeroArticleCourant(), cree) << c.Attendu;
    doublure.NumeroCree = [] { return 999u; };
    EXPECT_FALSE(c.Appel()) << c.Attendu;
    doublure.Refuser = true;
    EXPECT_FALSE(c.Appel()) << c.Attendu;
  }
}

TEST_F(TraitementsTrvStructures, CompetenceCreeeRendSonNumero) {
  TDoublureTS& doublure = Doublure(DescriptionServiceCompetence);
  doublure.NumeroCree = [] { return 12u; };
  uint32_t cree = 0;
  EXPECT_TRUE(TraitementsTrv_Competence::Creer(4, 2, u"Lire", u"C1", false, cree));
  EXPECT_EQ(cree, 12u);
  doublure.Refuser = true;
  EXPECT_FALSE(TraitementsTrv_Competence::Creer(4, 2, u"Lire", u"C1", false, cree));
  EXPECT_EQ(cree, 0u);
}

// The deletion of an import division raises after its service changed the
// base inside its own transaction: the service's rollback puts the row back,
// the operation answers False and writes one trace line.
TEST_F(TraitementsTrvStructures, RefusLaisseLaBaseCommeLeServiceLaRemise) {
  TXiDivisionGEP& divisions = *FBase->XiDivisionGEP();
  TypeDivisionGEP division{};
  division.Nom = u"3A";
  const uint32_t numero = CreerLigne(divisions, division);
  TDoublureTS& doublure = Doublure(DescriptionServiceDivisionGEP);
  doublure.Action = [&](const std::string&, void* const*) {
    IPtr<ITransactionBase> transaction;
    FBase->DebuterTransaction(false, transaction);
    try {
      divisions.Supprimer(numero);
      throw Exception(u"Suppression refusée");
    } catch (...) {
      transaction->Annuler();
      throw;
    }
  };
  TTraceAppels trace("traitements-structures");
  EXPECT_FALSE(TraitementsTrv_DivisionGEP::Supprimer(numero));
  EXPECT_TRUE(divisions.ArticleExiste(numero));
  EXPECT_EQ(RecordSiExiste(divisions, numero)->Nom, u"3A");
  const V lignes = trace.Lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_NE(lignes[0].find("TraitementsTrv_DivisionGEP.Supprimer : Suppression refusée"), std::string::npos);
}

// ---- the links of a forecast structure to its subject-MEF relations

class CreerRelationsMatiereMEF : public TraitementsTrvStructures {
 protected:
  void SetUp() override {
    TraitementsTrvStructures::SetUp();
    Niveau = FBase.Niveau(u"2nde");
    const uint32_t autreNiveau = FBase.Niveau(u"1ere");
    // Made in the reverse of their codes' order: the MEF are taken by level
    // and code.
    MEFB = MEF(u"B", Niveau);
    MEFA = MEF(u"A", Niveau);
    MEFAutreNiveau = MEF(u"0", autreNiveau);
    TypeStructurePRV structure{};
    structure.NumeroNiveau = Niveau;
    structure.NumeroMatiere = cMatiere;
    structure.Modalite = TypeModaliteDElection::Obligatoire;
    Structure = CreerLigne(*FBase->XiStructurePRV(), structure);
    // The stand-in links for real, and refuses the relations the test names.
    TDoublureTS& doublure = Doublure(DescriptionServiceRelationStructureMatiereMEF);
    doublure.Action = [this](const std::string&, void* const* AParametres) {
      const uint32_t relation = *static_cast<const uint32_t*>(AParametres[1]);
      if (Refusees.count(relation) != 0) throw Exception(u"lien refusé");
      TypeRelationStructureMatiereMEF lien{};
      lien.NumeroStructure = *static_cast<const uint32_t*>(AParametres[0]);
      lien.NumeroRelationMatiereMEF = relation;
      Cree = CreerLigne(*FBase->XiRelationStructureMatiereMEF(), lien);
    };
    doublure.NumeroCree = [this] { return Cree; };
  }

  uint32_t MEF(const char16_t* ACode, uint32_t ANiveau) {
    TypeMEF mef{};
    mef.Code = ACode;
    mef.NumeroNiveau = ANiveau;
    return CreerLigne(*FBase->XiMEF(), mef);
  }

  // A relation of the MEF, active with one hour of whole class unless said.
  uint32_t Relation(uint32_t AMEF, uint32_t AMatiere = cMatiere,
                    TypeModaliteDElection AModalite = TypeModaliteDElection::Obligatoire, bool ADesactivee = false) {
    TypeRelationMatiereMEF relation{};
    relation.NumeroMEF = AMEF;
    relation.NumeroMatiere = AMatiere;
    relation.ModaliteDElection = AModalite;
    relation.DureeClasseEtablissement = cHeuresTS[1];
    relation.Desactivee = Boolean(ADesactivee);
    return CreerLigne(*FBase->XiRelationMatiereMEF(), relation);
  }

  void SetMere(uint32_t ARelation, uint32_t AMere) {
    TypeRelationMatiereMEF relation = *RecordSiExiste(*FBase->XiRelationMatiereMEF(), ARelation);
    relation.NumeroRelationMere = AMere;
    FBase->XiRelationMatiereMEF()->Modifier(ARelation, &relation);
  }

  std::string Lien(uint32_t ARelation) const {
    return "IServiceRelationStructureMatiereMEF.Creer(" + std::to_string(Structure) + "," + std::to_string(ARelation) +
           ",_)";
  }

  static constexpr uint32_t cMatiere = 40;
  uint32_t Niveau = 0, MEFA = 0, MEFB = 0, MEFAutreNiveau = 0, Structure = 0, Cree = 0;
  std::set<uint32_t> Refusees;
};

TEST_F(CreerRelationsMatiereMEF, LieCeQueLePrevisionnelAccepteDansLOrdreDesMEF) {
  const uint32_t surB = Relation(MEFB);
  const uint32_t racineSurB = Relation(MEFB);
  SetMere(racineSurB, racineSurB);
  const uint32_t surA = Relation(MEFA);
  const uint32_t refuseeSurA = Relation(MEFA);
  const uint32_t apresRefusSurA = Relation(MEFA);
  Refusees.insert(refuseeSurA);
  // Not taken: another subject, another modality, deactivated (the
  // forecast refuses it), a daughter, a MEF of another level.
  Relation(MEFA, cMatiere + 1);
  Relation(MEFA, cMatiere, TypeModaliteDElection::Facultative);
  Relation(MEFB, cMatiere, TypeModaliteDElection::Obligatoire, true);
  SetMere(Relation(MEFB), surB);
  Relation(MEFAutreNiveau);
  TraitementsTrv_StructurePRV::CreerRelationsMatiereMEF(Structure);
  EXPECT_EQ(FJournal, (V{Lien(surA), Lien(refuseeSurA), Lien(apresRefusSurA), Lien(surB), Lien(racineSurB)}));
  // The links the service made, the refused one skipped.
  const TypeListeCardinal liens =
      FBase->XiRelationStructureMatiereMEF()->NumerosRelationsMatiereMEFDeStructure(Structure);
  std::set<uint32_t> liees;
  for (int32_t i = 0; i < liens.Count(); ++i) liees.insert(liens.Element(i));
  EXPECT_EQ(liees, (std::set<uint32_t>{surA, apresRefusSurA, surB, racineSurB}));
}

TEST_F(CreerRelationsMatiereMEF, StructureAbsenteNeLieRien) {
  Relation(MEFA);
  TraitementsTrv_StructurePRV::CreerRelationsMatiereMEF(Structure + 10);
  TraitementsTrv_StructurePRV::CreerRelationsMatiereMEF(0);
  EXPECT_TRUE(FJournal.empty());
}

}  // namespace TraitementsTrvStructuresTest
