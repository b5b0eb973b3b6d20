#include "storage/bases/TraitementsApresChargementVlm.h"

#include <exception>
#include <set>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Conversions.h"
#include "platform/Ressources.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_AutorisationProfesseur.h"
#include "services/interfaces/ServiceTrv_Competence.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EtiquetteCours.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "services/interfaces/ServiceTrv_ParametresBrevet.h"
#include "services/interfaces/ServiceTrv_ParametresConfiguration.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_RelationExamenScolaireMetaMatiere.h"
#include "services/interfaces/ServiceTrv_SousItem.h"
#include "shell/OptionsProduits.h"
#include "storage/bases/OutilsCorrectionsVlm.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/marks/TraitementRelationElevePilierDeCompetence.h"
#include "storage/common/TraitementsExternesBase.h"
#include "tables/settings/ParametresTrv_Brevet.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/marks/TableTrv_SousItem.h"

namespace TraitementsApresChargementVlm {

namespace {

// ---- Helpers (names prefixed: the layer is compiled in unity batches)

// The contact record of ANumero, or an empty one when the person has none.
TypeCoordonnees TACCoordonnees(TBaseXiVlm* ABaseXi, uint32_t ANumero) {
  TypeCoordonnees coordonnees{};
  TXiCoordonnees* table = ABaseXi->XiCoordonnees();
  if (ANumero != 0 && table->ArticleExiste(ANumero)) table->LireArticle(ANumero, coordonnees);
  return coordonnees;
}

Chaine TACSansEspaces(const Chaine& ATexte) {
  Chaine resultat;
  resultat.reserve(ATexte.size());
  for (const char16_t c : ATexte)
    if (c != u' ') resultat.push_back(c);
  return resultat;
}

// ---- Connection kinds of the login records

struct TACReferenceAuthentifiant {
  uint32_t Numero;
  TypeGenreAuthentifiant Genre;
};

struct TACComptesGenres {
  uint32_t Nombre[4] = {0, 0, 0, 0};  // by authentication kind
  bool AuMoinsUn() const { return Nombre[0] + Nombre[1] + Nombre[2] + Nombre[3] > 0; }
};

// Brings one login record to the person's connection kind and the
// reference's authentication kind; answers whether it was changed.
bool TACCorrigerAuthentifiant(TXiAuthentifiant* ATable, IServiceAuthentifiant* AService,
                              const TACReferenceAuthentifiant& AReference, TypeGenreConnexion AGenreConnexion) {
  if (AReference.Numero == 0 || !ATable->ArticleExiste(AReference.Numero)) return false;
  TypeAuthentifiant authentifiant{};
  ATable->LireArticle(AReference.Numero, authentifiant);
  if (authentifiant.GenreConnexion == AGenreConnexion && authentifiant.GenreAuthentifiant == AReference.Genre)
    return false;
  authentifiant.GenreConnexion = AGenreConnexion;
  authentifiant.GenreAuthentifiant = AReference.Genre;
  TypeAuthentifiant essai = authentifiant;
  if (OutilsCorrectionsVlm::Essayer([&] { AService->Modifier(AReference.Numero, essai, false); })) return true;
  // The save may be refused because the login is taken in its new kind: the
  // login gets a counter, a bounded number of times.
  const Chaine login = authentifiant.Login.GetLogin();
  for (uint32_t compteur = 1; compteur <= cNombreMaxEssaisLoginTAC; ++compteur) {
    essai = authentifiant;
    essai.Login.SetLogin(login + UIntToStr(compteur));
    if (OutilsCorrectionsVlm::Essayer([&] { AService->Modifier(AReference.Numero, essai, false); })) return true;
  }
  return false;
}

// The debug block of one kind of person.
Chaine TACBlocGenresConnexion(const TResourceString& ANom, uint32_t ANombreLignes, const TACComptesGenres& AComptes,
                              bool AAvecTessarin) {
  const Chaine etoiles(102, u'*');
  Chaine bloc = etoiles + LoadResString(rsStockageTACNombreTotalDe) + LoadResString(ANom) + u" : " +
                UIntToStr(ANombreLignes) + u"\r\n" + LoadResString(rsStockageTACGenresConnexionCorriges) +
                UIntToStr(AComptes.Nombre[GAut_Tarvik]) + u" (Tarvik), " + UIntToStr(AComptes.Nombre[GAut_ENT]) +
                u" (ENT), " + UIntToStr(AComptes.Nombre[GAut_CAS]) + u" (CAS)";
  if (AAvecTessarin) bloc += u", " + UIntToStr(AComptes.Nombre[GAut_Tessarin]) + u" (Tessarin)";
  bloc += u"\r\n" + etoiles;
  return bloc;
}

// Walks the rows of a table of persons, each giving its login references.
template <class TTable, class TRecord, class FReferences>
TACComptesGenres TACCorrigerGenresTable(TTable* ATable, TXiAuthentifiant* AAuthentifiants,
                                        IServiceAuthentifiant* AService, TypeGenreConnexion AGenreConnexion,
                                        FReferences&& AReferences) {
  TACComptesGenres comptes;
  for (const uint32_t numero : *ATable) {
    TRecord ligne{};
    ATable->LireArticle(numero, ligne);
    for (const TACReferenceAuthentifiant& reference : AReferences(ligne))
      if (TACCorrigerAuthentifiant(AAuthentifiants, AService, reference, AGenreConnexion))
        ++comptes.Nombre[reference.Genre];
  }
  return comptes;
}

template <class TRecord>
std::vector<TACReferenceAuthentifiant> TACReferencesCommunes(const TRecord& ALigne) {
  return {{ALigne.NumeroAuthentifiant, GAut_Tarvik},
          {ALigne.NumeroAuthentifiantENT, GAut_ENT},
          {ALigne.NumeroAuthentifiantCAS, GAut_CAS}};
}

}  // namespace

// ---- The treatments

uint32_t CorrigerSMSAutoriseCoordonnees(TBaseXiVlm* ABaseXi) {
  const IPtr<IServiceCoordonnees> service = OutilsCorrectionsVlm::ServiceDeBase<IServiceCoordonnees>(ABaseXi);
  if (!service) return 0;
  TXiCoordonnees* table = ABaseXi->XiCoordonnees();
  const std::vector<uint32_t> numeros = OutilsCorrectionsVlm::NumerosArticles(table);
  uint32_t compte = 0;
  for (const uint32_t numero : numeros) {
    if (!table->ArticleExiste(numero)) continue;
    TypeCoordonnees coordonnees{};
    table->LireArticle(numero, coordonnees);
    if (coordonnees.SMSAutorise.Octet == 0 || coordonnees.SMSAutorise.Octet == 1) continue;
    const bool autorise = !coordonnees.TelephonePortable.Numero.empty();
    if (OutilsCorrectionsVlm::Essayer([&] { service->ModifierSMSAutorise(numero, autorise); })) ++compte;
  }
  OutilsCorrectionsVlm::AfficherCompteDebug(rsStockageTACSMSAutoriseCoordonnees, compte);
  return compte;
}

uint32_t ForcerDroitsPublipostageMaitresDeStage(TBaseXiVlm* ABaseXi) {
  const IPtr<IServiceMaitreDeStage> service = OutilsCorrectionsVlm::ServiceDeBase<IServiceMaitreDeStage>(ABaseXi);
  if (!service) return 0;
  TXiMaitreDeStage* table = ABaseXi->XiMaitreDeStage();
  const std::vector<uint32_t> numeros = OutilsCorrectionsVlm::NumerosArticles(table);
  uint32_t compte = 0;
  for (const uint32_t numero : numeros) {
    if (!table->ArticleExiste(numero)) continue;
    TypeMaitreDeStage maitre{};
    table->LireArticle(numero, maitre);
    const TypeCoordonnees coordonnees = TACCoordonnees(ABaseXi, maitre.NumeroCoordonnees);
    if (maitre.DestinataireLettre && maitre.DestinataireBulletin && coordonnees.SMSAutorise) continue;
    if (OutilsCorrectionsVlm::Essayer([&] {
          service->ModifierDestinataireCourrier(numero, true);
          service->ModifierDestinataireBulletin(numero, true);
          service->ModifierSMSAutorise(numero, true);
        }))
      ++compte;
  }
  OutilsCorrectionsVlm::AfficherCompteDebug(rsStockageTACForcerDroitsPublipostageMaitresDeStage, compte);
  return compte;
}

uint32_t AutoriserCourrierPersonnelsEtInspecteurs(TBaseXiVlm* ABaseXi) {
  uint32_t compte = 0;
  if (const IPtr<IServicePersonnel> service = OutilsCorrectionsVlm::ServiceDeBase<IServicePersonnel>(ABaseXi)) {
    TXiPersonnel* table = ABaseXi->XiPersonnel();
    const std::vector<uint32_t> numeros = OutilsCorrectionsVlm::NumerosArticles(table);
    for (const uint32_t numero : numeros) {
      if (!table->ArticleExiste(numero)) continue;
      TypePersonnel personnel{};
      table->LireArticle(numero, personnel);
      TypeCoordonnees coordonnees = TACCoordonnees(ABaseXi, personnel.NumeroCoordonnees);
      if (coordonnees.CourrierPapierAutorise) continue;
      coordonnees.CourrierPapierAutorise = true;
      if (OutilsCorrectionsVlm::Essayer([&] { service->ModifierCoordonnees(numero, coordonnees); })) ++compte;
    }
  }
  if (const IPtr<IServiceInspecteurPedagogique> service =
          OutilsCorrectionsVlm::ServiceDeBase<IServiceInspecteurPedagogique>(ABaseXi)) {
    TXiInspecteurPedagogique* table = ABaseXi->XiInspecteurPedagogique();
    const std::vector<uint32_t> numeros = OutilsCorrectionsVlm::NumerosArticles(table);
    for (const uint32_t numero : numeros) {
      if (!table->ArticleExiste(numero)) continue;
      TypeInspecteurPedagogique inspecteur{};
      table->LireArticle(numero, inspecteur);
      TypeCoordonnees coordonnees = TACCoordonnees(ABaseXi, inspecteur.NumeroCoordonnees);
      if (coordonnees.SMSAutorise && coordonnees.EmailAutorise && coordonnees.CourrierPapierAutorise) continue;
      coordonnees.SMSAutorise = true;
      coordonnees.EmailAutorise = true;
      coordonnees.CourrierPapierAutorise = true;
      if (OutilsCorrectionsVlm::Essayer([&] { service->ModifierCoordonnees(numero, coordonnees); })) ++compte;
    }
  }
  return compte;
}

uint32_t CreerCompetenceAutoEvaluation(TBaseXiVlm* ABaseXi) {
  static const Chaine cIdCompetence = u"2010AI1-3";
  if (ABaseXi->XiCompetence()->NumeroCompetenceDIdCompetence(cIdCompetence) != 0) return 0;
  const uint32_t pilier = ABaseXi->XiPilierDeCompetence()->ChercherParCode(u"AUTOINI", false);
  const uint32_t palier = ABaseXi->XiPalier()->NumeroPalierDeCode(u"P3");
  if (pilier == 0 || palier == 0) return 0;
  const uint32_t element = ABaseXi->XiElementPilierDeCompetence()->NumeroElementDePilierPalierOrdre(pilier, palier, 1);
  if (element == 0) return 0;
  const IPtr<IServiceCompetence> service = OutilsCorrectionsVlm::ServiceDeBase<IServiceCompetence>(ABaseXi);
  if (!service) return 0;
  uint32_t cree = 0;
  return OutilsCorrectionsVlm::Essayer([&] {
    service->Creer(element, 3, LoadResString(rsStockageTACCompetenceAutoEvaluation), cIdCompetence, true, cree);
  })
             ? 1
             : 0;
}

uint32_t CreerInfosBrevet(TBaseXiVlm* ABaseXi) {
  const uint32_t palier = ABaseXi->XiPalier()->NumeroPalierDeCode(u"P3");
  if (palier == 0) return 0;
  const IPtr<IServiceInfosBrevetEleve> service = OutilsCorrectionsVlm::ServiceDeBase<IServiceInfosBrevetEleve>(ABaseXi);
  if (!service) return 0;
  std::set<uint32_t> elevesAvecInfos;
  TXiInfosBrevetEleve* infos = ABaseXi->XiInfosBrevetEleve();
  for (const uint32_t numero : *infos) {
    TypeInfosBrevetEleve ligne{};
    infos->LireArticle(numero, ligne);
    if (ligne.NumeroPalier == palier) elevesAvecInfos.insert(ligne.NumeroEleve);
  }
  TXiEleve* eleves = ABaseXi->XiEleve();
  const std::vector<uint32_t> numeros = OutilsCorrectionsVlm::NumerosArticles(eleves);
  uint32_t compte = 0;
  for (const uint32_t eleve : numeros) {
    if (elevesAvecInfos.count(eleve) != 0) continue;
    uint32_t cree = 0;
    if (OutilsCorrectionsVlm::Essayer([&] { service->Creer(eleve, palier, 0, cree); })) ++compte;
  }
  OutilsCorrectionsVlm::AfficherCompteDebug(rsStockageTACInfosBrevetCreees, compte);
  return compte;
}

uint32_t RattacherSousItemsAuxCompetences(TBaseXiVlm* ABaseXi) {
  static const struct {
    const char16_t* CodeSousItem;
    const char16_t* IdCompetence;
  } cRattachements[] = {
      {u"C1.4", u"IC1"}, {u"C1.6", u"IC3"}, {u"C4.2", u"IC12"}, {u"C4.5", u"IC14"}, {u"C5.1", u"IC17"}};
  const IPtr<IServiceSousItem> service = OutilsCorrectionsVlm::ServiceDeBase<IServiceSousItem>(ABaseXi);
  if (!service) return 0;
  TXiSousItem* sousItems = ABaseXi->XiSousItem();
  uint32_t compte = 0;
  for (const auto& rattachement : cRattachements) {
    const uint32_t sousItem = sousItems->NumeroSousItemDeCode(rattachement.CodeSousItem);
    const uint32_t competence = ABaseXi->XiCompetence()->NumeroCompetenceDIdCompetence(rattachement.IdCompetence);
    if (sousItem == 0 || competence == 0) continue;
    TypeSousItem ligne{};
    sousItems->LireArticle(sousItem, ligne);
    if (ligne.NumeroCompetence == competence) continue;
    ligne.NumeroCompetence = competence;
    if (OutilsCorrectionsVlm::Essayer([&] { service->Modifier(sousItem, ligne); })) ++compte;
  }
  return compte;
}

uint32_t AffecterAutorisationPersonnels(TBaseXiVlm* ABaseXi) {
  const uint32_t autorisation = ABaseXi->XiAutorisationPersonnel()->NumeroAutorisationParDefaut();
  if (autorisation == 0) return 0;
  const IPtr<IServicePersonnel> service = OutilsCorrectionsVlm::ServiceDeBase<IServicePersonnel>(ABaseXi);
  if (!service) return 0;
  TXiPersonnel* table = ABaseXi->XiPersonnel();
  const std::vector<uint32_t> numeros = OutilsCorrectionsVlm::NumerosArticles(table);
  uint32_t compte = 0;
  for (const uint32_t numero : numeros) {
    if (!table->ArticleExiste(numero)) continue;
    TypePersonnel personnel{};
    table->LireArticle(numero, personnel);
    if (personnel.NumeroAutorisation != 0) continue;
    if (OutilsCorrectionsVlm::Essayer([&] { service->ModifierAutorisation(numero, autorisation); })) ++compte;
  }
  return compte;
}

uint32_t RenommerMetaMatieresTechno(TBaseXiVlm* ABaseXi) {
  const IPtr<IServiceMetaMatiere> service = OutilsCorrectionsVlm::ServiceDeBase<IServiceMetaMatiere>(ABaseXi);
  if (!service) return 0;
  TXiMetaMatiere* table = ABaseXi->XiMetaMatiere();
  uint32_t compte = 0;
  const uint32_t techno = table->NumeroMetaMatiereDOrigine(static_cast<TypeOrigineCreationMetaMatiere>(22));
  if (techno != 0) {
    TypeMetaMatiere meta{};
    table->LireArticle(techno, meta);
    meta.Libelle = LoadResString(rsBrevetLibelleMM_SPA_Techno_SciencesBio_SciencesPhys);
    meta.LibelleLong = LoadResString(rsBrevetLibelleLongMM_SPA_Techno_SciencesBio_SciencesPhys);
    if (OutilsCorrectionsVlm::Essayer([&] { service->Modifier(techno, meta, true); })) ++compte;
  }
  const uint32_t agricole = table->NumeroMetaMatiereDOrigine(static_cast<TypeOrigineCreationMetaMatiere>(23));
  if (agricole != 0) {
    TypeMetaMatiere meta{};
    table->LireArticle(agricole, meta);
    meta.LibelleLong = LoadResString(rsBrevetLibelleLongMM_STA_Sect_techn_agricoles_tert);
    if (OutilsCorrectionsVlm::Essayer([&] { service->Modifier(agricole, meta, true); })) ++compte;
  }
  return compte;
}

uint32_t ReaffecterExamensScolaires(TBaseXiVlm* ABaseXi) {
  uint32_t compte = 0;
  // The pupils of the two withdrawn series go to the series that replace them.
  if (const IPtr<IServiceEleve> service = OutilsCorrectionsVlm::ServiceDeBase<IServiceEleve>(ABaseXi)) {
    static const uint8_t cReaffectations[][2] = {{19, 11}, {20, 12}};
    TXiExamenScolaire* examens = ABaseXi->XiExamenScolaire();
    TXiEleve* eleves = ABaseXi->XiEleve();
    for (const auto& reaffectation : cReaffectations) {
      const uint32_t ancien =
          examens->NumeroExamenDeOrigine(static_cast<TypeOrigineCreationExamenScolaire>(reaffectation[0]));
      const uint32_t nouveau =
          examens->NumeroExamenDeOrigine(static_cast<TypeOrigineCreationExamenScolaire>(reaffectation[1]));
      if (ancien == 0 || nouveau == 0) continue;
      std::vector<uint32_t> concernes;
      for (const uint32_t eleve : *eleves) {
        TypeEleve ligne{};
        eleves->LireArticle(eleve, ligne);
        if (ligne.NumeroExamenScolaire == ancien) concernes.push_back(eleve);
      }
      if (concernes.empty()) continue;
      if (OutilsCorrectionsVlm::Essayer([&] {
            service->ModifierExamenScolaireTableau(TOpenArray<uint32_t>(concernes), nouveau, OOT_ContinuerSiErreur);
          }))
        compte += static_cast<uint32_t>(concernes.size());
    }
  }
  // The exam / meta-subject relations are rebuilt from the current rules.
  if (const IPtr<IServiceRelationExamenScolaireMetaMatiere> service =
          OutilsCorrectionsVlm::ServiceDeBase<IServiceRelationExamenScolaireMetaMatiere>(ABaseXi)) {
    TXiRelationExamenScolaireMetaMatiere* relations = ABaseXi->XiRelationExamenScolaireMetaMatiere();
    const std::vector<uint32_t> numeros = OutilsCorrectionsVlm::NumerosArticles(relations);
    for (auto it = numeros.rbegin(); it != numeros.rend(); ++it)
      if (OutilsCorrectionsVlm::Essayer([&] { service->Supprimer(*it); })) ++compte;
    ABaseXi->InitialiserArticlesInitiaux(relations->ClassType(), false);
  }
  compte += RenommerMetaMatieresTechno(ABaseXi);
  if (const IPtr<IServiceParametresConfiguration> service =
          OutilsCorrectionsVlm::ServiceDeBase<IServiceParametresConfiguration>(ABaseXi))
    OutilsCorrectionsVlm::Essayer([&] { service->ModifierMiseAJourBrevet(true); });
  return compte;
}

uint32_t CorrigerMasquerHistoireDesArts(TBaseXiVlm* ABaseXi) {
  if (!ABaseXi->ParametresBrevet()->GetMasquerMatiereHistoireDesArts()) return 0;
  const IPtr<IServiceParametresBrevet> service = OutilsCorrectionsVlm::ServiceDeBase<IServiceParametresBrevet>(ABaseXi);
  if (!service) return 0;
  return OutilsCorrectionsVlm::Essayer([&] { service->ModifierMasquerMatiereHistoireDesArts(false); }) ? 1 : 0;
}

uint32_t RenommerMetaMatiereEconomieFamiliale(TBaseXiVlm* ABaseXi) {
  TXiMetaMatiere* table = ABaseXi->XiMetaMatiere();
  const uint32_t numero =
      table->ChercherParLibelle(LoadResString(rsBrevetLibelleMM_Economie_familiale_et_sociale), true);
  if (numero == 0) return 0;
  const IPtr<IServiceMetaMatiere> service = OutilsCorrectionsVlm::ServiceDeBase<IServiceMetaMatiere>(ABaseXi);
  if (!service) return 0;
  TypeMetaMatiere meta{};
  table->LireArticle(numero, meta);
  meta.LibelleLong = LoadResString(rsBrevetLibelleLongMM_Prevention_Sante_Environnement);
  return OutilsCorrectionsVlm::Essayer([&] { service->Modifier(numero, meta, true); }) ? 1 : 0;
}

uint32_t AutoriserEmailsEleves(TBaseXiVlm* ABaseXi) {
  const IPtr<IServiceEleve> service = OutilsCorrectionsVlm::ServiceDeBase<IServiceEleve>(ABaseXi);
  if (!service) return 0;
  TXiEleve* table = ABaseXi->XiEleve();
  const std::vector<uint32_t> numeros = OutilsCorrectionsVlm::NumerosArticles(table);
  uint32_t compte = 0;
  for (const uint32_t numero : numeros)
    if (OutilsCorrectionsVlm::Essayer([&] { service->ModifierEmailAutorise(numero, true); })) ++compte;
  return compte;
}

uint32_t AutoriserNotesInternet(TBaseXiVlm* ABaseXi) {
  const IPtr<IServiceAutorisationProfesseur> service =
      OutilsCorrectionsVlm::ServiceDeBase<IServiceAutorisationProfesseur>(ABaseXi);
  if (!service) return 0;
  TXiAutorisationProfesseur* table = ABaseXi->XiAutorisationProfesseur();
  uint32_t compte = 0;
  for (const TypeOrigineCreationAutorisationProfesseur origine : {OCAPr_Pre_Profil1, OCAPr_Pre_Profil2}) {
    const uint32_t numero = table->NumeroAutorisationDeOrigine(origine);
    if (numero == 0) continue;
    TypeAutorisationProfesseur autorisation{};
    table->LireArticle(numero, autorisation);
    bool modifiee = false;
    if (autorisation.AutModeEnseignant.SaisieNotes && !autorisation.AutInternet.SaisieNotes) {
      autorisation.AutInternet.SaisieNotes = true;
      modifiee = true;
    }
    if (autorisation.AutModeEnseignant.AccesNotesEtDevoirs && !autorisation.AutInternet.AccesNotesEtDevoirs) {
      autorisation.AutInternet.AccesNotesEtDevoirs = true;
      modifiee = true;
    }
    if (modifiee && OutilsCorrectionsVlm::Essayer([&] { service->ModifierSurModele(numero, autorisation); })) ++compte;
  }
  return compte;
}

uint32_t CorrigerGenresConnexion(TBaseXiVlm* ABaseXi) {
  const IPtr<IServiceAuthentifiant> service = OutilsCorrectionsVlm::ServiceDeBase<IServiceAuthentifiant>(ABaseXi);
  if (!service) return 0;
  TXiAuthentifiant* authentifiants = ABaseXi->XiAuthentifiant();
  Chaine message;
  uint32_t total = 0;
  const auto ajouter = [&](const TResourceString& ANom, uint32_t ANombreLignes, const TACComptesGenres& AComptes,
                           bool AAvecTessarin) {
    total += AComptes.Nombre[0] + AComptes.Nombre[1] + AComptes.Nombre[2] + AComptes.Nombre[3];
    if (!AComptes.AuMoinsUn()) return;
    if (!message.empty()) message += u"\r\n";
    message += TACBlocGenresConnexion(ANom, ANombreLignes, AComptes, AAvecTessarin);
  };

  ajouter(
      rsStockageTACResponsables, ABaseXi->XiResponsable()->NbArticles(),
      TACCorrigerGenresTable<TXiResponsable, TypeResponsable>(ABaseXi->XiResponsable(), authentifiants, service.get(),
                                                              GConnex_Resp, TACReferencesCommunes<TypeResponsable>),
      false);
  ajouter(rsStockageTACProfesseurs, ABaseXi->XiProfesseur()->NbArticles(),
          TACCorrigerGenresTable<TXiProfesseur, TypeProfesseur>(
              ABaseXi->XiProfesseur(), authentifiants, service.get(), GConnex_PersonnelProfs,
              [](const TypeProfesseur& ALigne) {
                std::vector<TACReferenceAuthentifiant> references = TACReferencesCommunes(ALigne);
                references.push_back({ALigne.NumeroAuthentifiantTessarin, GAut_Tessarin});
                return references;
              }),
          true);
  ajouter(
      rsStockageTACPersonnels, ABaseXi->XiPersonnel()->NbArticles(),
      TACCorrigerGenresTable<TXiPersonnel, TypePersonnel>(ABaseXi->XiPersonnel(), authentifiants, service.get(),
                                                          GConnex_PersonnelProfs, TACReferencesCommunes<TypePersonnel>),
      false);
  ajouter(rsStockageTACMaitresDeStage, ABaseXi->XiMaitreDeStage()->NbArticles(),
          TACCorrigerGenresTable<TXiMaitreDeStage, TypeMaitreDeStage>(ABaseXi->XiMaitreDeStage(), authentifiants,
                                                                      service.get(), GConnex_MaitresStages,
                                                                      TACReferencesCommunes<TypeMaitreDeStage>),
          false);
  ajouter(rsStockageTACInspecteurs, ABaseXi->XiInspecteurPedagogique()->NbArticles(),
          TACCorrigerGenresTable<TXiInspecteurPedagogique, TypeInspecteurPedagogique>(
              ABaseXi->XiInspecteurPedagogique(), authentifiants, service.get(), GConnex_Academie,
              TACReferencesCommunes<TypeInspecteurPedagogique>),
          false);
  ajouter(rsStockageTACEleves, ABaseXi->XiEleve()->NbArticles(),
          TACCorrigerGenresTable<TXiEleve, TypeEleve>(ABaseXi->XiEleve(), authentifiants, service.get(), GConnex_Eleves,
                                                      TACReferencesCommunes<TypeEleve>),
          false);
  if (!message.empty()) OutilsCorrectionsVlm::AfficherDebug(message);
  return total;
}

uint32_t CorrigerCodesCompetences(TBaseXiVlm* ABaseXi) {
  static const struct {
    const char16_t* IdLPC;
    const char16_t* IdCompetence;
    const char16_t* NouvelIdLPC;
  } cCorrections[] = {{u"3232", u"MA7", u"323"}, {u"2451", u"IE8", u"2453"}};
  const IPtr<IServiceCompetence> service = OutilsCorrectionsVlm::ServiceDeBase<IServiceCompetence>(ABaseXi);
  if (!service) return 0;
  TXiCompetence* table = ABaseXi->XiCompetence();
  uint32_t compte = 0;
  for (const auto& correction : cCorrections) {
    const uint32_t numero = table->NumeroCompetenceDIdLPC(correction.IdLPC);
    if (numero == 0) continue;
    TypeCompetence competence{};
    table->LireArticle(numero, competence);
    if (competence.IdCompetence != correction.IdCompetence) continue;
    competence.IdLPC = correction.NouvelIdLPC;
    if (OutilsCorrectionsVlm::Essayer([&] { service->ModifierSurModele(numero, competence); })) ++compte;
  }
  return compte;
}

uint32_t CorrigerMetaMatieresDesMatieres(TBaseXiVlm* ABaseXi) {
  const IPtr<IServiceMatiere> service = OutilsCorrectionsVlm::ServiceDeBase<IServiceMatiere>(ABaseXi);
  if (!service) return 0;
  TXiMatiere* matieres = ABaseXi->XiMatiere();
  TXiMetaMatiere* metaMatieres = ABaseXi->XiMetaMatiere();
  const uint32_t reservee = matieres->GetNumeroMatiereVide();
  const std::vector<uint32_t> numeros = OutilsCorrectionsVlm::NumerosArticles(matieres);
  uint32_t compte = 0;
  for (const uint32_t numero : numeros) {
    if (numero == reservee || !matieres->ArticleExiste(numero)) continue;
    TypeMatiere matiere{};
    matieres->LireArticle(numero, matiere);
    if (matiere.NumeroMetaMatiere != 0 && metaMatieres->ArticleExiste(matiere.NumeroMetaMatiere)) {
      TypeMetaMatiere meta{};
      metaMatieres->LireArticle(matiere.NumeroMetaMatiere, meta);
      if (!meta.Libelle.empty()) continue;
    }
    if (OutilsCorrectionsVlm::Essayer([&] { service->AffecterMetaMatiereParDefaut(numero, 0xFFFF); })) ++compte;
  }
  OutilsCorrectionsVlm::AfficherCompteDebug(rsStockageTACMetaMatieresDesMatieres, compte);
  return compte;
}

uint32_t CorrigerIndicatifsTelephone(TBaseXiVlm* ABaseXi) {
  static const struct {
    const char16_t* Prefixe;
    const char16_t* Indicatif;
  } cIndicatifs[] = {
      {u"0694", u"+594"}, {u"0690", u"+590"}, {u"0696", u"+596"}, {u"0692", u"+262"}, {u"0693", u"+262"}};
  const IPtr<IServiceCoordonnees> service = OutilsCorrectionsVlm::ServiceDeBase<IServiceCoordonnees>(ABaseXi);
  if (!service) return 0;
  TXiCoordonnees* table = ABaseXi->XiCoordonnees();
  const std::vector<uint32_t> numeros = OutilsCorrectionsVlm::NumerosArticles(table);
  uint32_t compte = 0;
  for (const uint32_t numero : numeros) {
    if (!table->ArticleExiste(numero)) continue;
    TypeCoordonnees coordonnees{};
    table->LireArticle(numero, coordonnees);
    if (coordonnees.TelephonePortable.Numero.size() <= 3) continue;
    const Chaine chiffres = TACSansEspaces(coordonnees.TelephonePortable.Numero);
    if (chiffres.size() < 4) continue;
    const ChaineVue prefixe = ChaineVue(chiffres).substr(0, 4);
    TypeTelephonePortable telephone = coordonnees.TelephonePortable;
    for (const auto& indicatif : cIndicatifs)
      if (prefixe == indicatif.Prefixe) {
        telephone.Indicatif = indicatif.Indicatif;
        break;
      }
    if (telephone.Indicatif == coordonnees.TelephonePortable.Indicatif) continue;
    if (OutilsCorrectionsVlm::Essayer([&] { service->ModifierTelephonePortable(numero, telephone); })) ++compte;
  }
  if (compte > 0)
    OutilsCorrectionsVlm::AfficherDebug(UIntToStr(compte) + LoadResString(rsStockageTACIndicatifsCorriges));
  return compte;
}

uint32_t CorrigerEtiquetteChangementDeSalle(TBaseXiVlm* ABaseXi) {
  TXiEtiquetteCours* table = ABaseXi->XiEtiquetteCours();
  const uint32_t numero = table->NumeroEtiquetteDeRaison(LoadResString(rsStockageEtiquetteCoursChangementSalleRaison));
  if (numero == 0) return 0;
  TypeEtiquetteCours etiquette{};
  table->LireArticle(numero, etiquette);
  if (etiquette.OrigineCreation == OCEC_Pre_ChangementSalle) return 0;
  const IPtr<IServiceEtiquetteCours> service = OutilsCorrectionsVlm::ServiceDeBase<IServiceEtiquetteCours>(ABaseXi);
  if (!service) return 0;
  etiquette.OrigineCreation = OCEC_Pre_ChangementSalle;
  return OutilsCorrectionsVlm::Essayer([&] { service->ModifierSurModele(numero, etiquette); }) ? 1 : 0;
}

void TraitementsApresChargement(TNetBase* ANetBase, TBaseXiVlm* ABaseXi, const TypeVersion& AVersionLue) {
  if (ABaseXi == nullptr) return;
  TraitementsExternesBase::TraitementApresChargementResponsables(ABaseXi);
  TTraitementRelationElevePilierDeCompetence::TraitementApresChargementBase(AVersionLue, ANetBase);
  TraitementsExternesBase::TraitementApresChargementPublics(AVersionLue, ANetBase);
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersionLue, {12}))
    if (const IPtr<IDatesPublicationBrevetBase> dates = GetExtensionTypee<IDatesPublicationBrevetBase>())
      OutilsCorrectionsVlm::Essayer([&] { dates->AppliquerDatesPublicationBrevet(ABaseXi); });
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersionLue, {12, 0, 0, 6})) {
    ForcerDroitsPublipostageMaitresDeStage(ABaseXi);
    AutoriserCourrierPersonnelsEtInspecteurs(ABaseXi);
  }
  CreerCompetenceAutoEvaluation(ABaseXi);
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersionLue, {12, 0, 0, 5})) CorrigerSMSAutoriseCoordonnees(ABaseXi);
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersionLue, {12, 0, 0, 8})) CreerInfosBrevet(ABaseXi);
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersionLue, {12, 0, 0, 11})) RattacherSousItemsAuxCompetences(ABaseXi);
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersionLue, {12, 0, 0, 12})) AffecterAutorisationPersonnels(ABaseXi);
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersionLue, {21, 0, 0, 13}) ||
      !ABaseXi->ParametresConfiguration()->GetMiseAJourBrevet())
    ReaffecterExamensScolaires(ABaseXi);
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersionLue, {12, 0, 0, 15})) {
    CorrigerMasquerHistoireDesArts(ABaseXi);
    RenommerMetaMatiereEconomieFamiliale(ABaseXi);
  }
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersionLue, {21, 0, 0, 2})) AutoriserEmailsEleves(ABaseXi);
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersionLue, {21, 0, 0, 4})) AutoriserNotesInternet(ABaseXi);
  CorrigerGenresConnexion(ABaseXi);
  CorrigerCodesCompetences(ABaseXi);
  CorrigerMetaMatieresDesMatieres(ABaseXi);
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersionLue, {21, 0, 0, 13})) {
    CorrigerIndicatifsTelephone(ABaseXi);
    CorrigerEtiquetteChangementDeSalle(ABaseXi);
  }
}

}  // namespace TraitementsApresChargementVlm
