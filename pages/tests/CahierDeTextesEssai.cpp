#include "pages/tests/CahierDeTextesEssai.h"

#include "base/BaseXiTrv.h"
#include "http/fichiersinternet/GestionnaireFichiersPublies.h"
#include "link/ImplConfigurationFichierExterne.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/lesson-book/TableTrv_RelationTravailAFaireEleve.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

namespace CahierDeTextesEssai {

namespace {

// External files of kind 1 are published, under "DocJoint".
class TConfigurationCdtEssai : public TConfigurationFichierExterne {
 public:
  TConfigurationCdtEssai() : TConfigurationFichierExterne(nullptr) {}
  void Configurer(const Chaine& ANomFichierBase) override {
    TConfigurationFichierExterne::Configurer(ANomFichierBase);
    TypeOptionsGenreFichierExterne publie;
    publie.Inclure(OGFEX_APublier);
    AjouterInfosGenre(new TInfosGenreFichierExterne(1, u"/inexistant", u"DocJoint", Chaine(), publie));
  }
};

class TInstanciateurConfigurationCdtEssai : public TInstanciateurConfigurationFichierExterne {
 public:
  TInstanciateurConfigurationCdtEssai() : TInstanciateurConfigurationFichierExterne(nullptr) {}
  IPtr<IConfigurationFichierExterne> CreerConfiguration() override {
    return IPtr<IConfigurationFichierExterne>(new TConfigurationCdtEssai());
  }
};

}  // namespace

TEcoleCahierDeTextes::TEcoleCahierDeTextes() {
  const TDateTime debut = EncodeDate(2025, 9, 1);
  const TDateTime fin = EncodeDate(2026, 7, 3);
  Elan = B.Classe(u"Élan");
  Fleur = B.Classe(u"Fleur");
  Latin = B.Groupe(u"Latin");
  EleveElan = B.Eleve(u"ARNAUD");
  EleveFleur = B.Eleve(u"BERNARD");
  EleveHorsGroupe = B.Eleve(u"CLEMENT");
  B.Appartenance(TypeGenreRessource::Classe, Elan, EleveElan, debut, fin);
  B.Appartenance(TypeGenreRessource::Classe, Fleur, EleveFleur, debut, fin);
  B.Appartenance(TypeGenreRessource::Classe, Elan, EleveHorsGroupe, debut, fin);
  B.Appartenance(TypeGenreRessource::Groupe, Latin, EleveElan, debut, fin);
  B.Appartenance(TypeGenreRessource::Groupe, Latin, EleveFleur, debut, fin);
  Dupont = B.Professeur(u"DUPONT");
  Martin = B.Professeur(u"MARTIN");
  Maths = Matiere(u"Maths");
  MatiereLatin = Matiere(u"Latin");
  CoursMaths = Cours(Maths, 0, 1, AbsencesEssai::Semaines(1, 10));
  AbsencesEssai::TEcoleAbsences::Lien(CoursMaths, TypeGenreRessource::Classe, Elan);
  AbsencesEssai::TEcoleAbsences::Lien(CoursMaths, TypeGenreRessource::Professeur, Dupont);
  CoursLatin = Cours(MatiereLatin, 26, 1, AbsencesEssai::Semaines(1, 10));
  AbsencesEssai::TEcoleAbsences::Lien(CoursLatin, TypeGenreRessource::Groupe, Latin);
  AbsencesEssai::TEcoleAbsences::Lien(CoursLatin, TypeGenreRessource::Professeur, Dupont);

  TXiFichierExterne* fichiers = B->XiFichierExterne();
  fichiers->SetInstanciateurConfiguration(new TInstanciateurConfigurationCdtEssai());
  fichiers->ReinitialiserConfiguration(u"/bases/publiee.vlm");
  Gestionnaire = std::make_unique<TGestionnaireFichiersPubliesRurovEra>();
  Donnee = std::make_unique<TXmlDonnee>(B.Base);
  Utilitaires = std::make_unique<TListeUtilitaires>(B.Base, Donnee.get(), Gestionnaire.get());
}

TEcoleCahierDeTextes::~TEcoleCahierDeTextes() {
  Utilitaires.reset();
  Donnee.reset();
  if (FPublie) Gestionnaire->StopperSynchronisation();
}

void TEcoleCahierDeTextes::Publier() {
  Gestionnaire->DemarrerSynchronisation(B.Base, B->XiFichierExterne());
  FPublie = true;
}

uint32_t TEcoleCahierDeTextes::Entree(uint32_t ACours, uint8_t ASemaine, bool APublie) {
  TypeCahierDeTexte cahier{};
  cahier.NumeroCours = ACours;
  cahier.Domaine.Inclure(ASemaine);
  cahier.Publie = Boolean(APublie);
  return CreerLigne(*B->XiCahierDeTexte(), cahier);
}

namespace {

void Placer(TBaseXiTrv* ABase, uint32_t ACahier, TypeGenreElementCDT AGenre, uint32_t AElement) {
  if (ACahier == 0) return;
  TXiRelationCahierDeTexteElement* relations = ABase->XiRelationCahierDeTexteElement();
  TypeRelationCahierDeTexteElement relation{};
  relation.NumeroCahierDeTexte = ACahier;
  relation.GenreElementCDT = AGenre;
  relation.NumeroElementCDT = AElement;
  relation.Ordre = relations->DernierOrdre(ACahier, AGenre) + 1;
  CreerLigne(*relations, relation);
}

}  // namespace

uint32_t TEcoleCahierDeTextes::Travail(uint32_t ACahier, TDateTime APourLe, const char16_t* ALibelle,
                                       TypeGenreTravailAFaire AGenre, const char16_t* ATitre) {
  TypeTravailAFaire travail{};
  travail.Date = APourLe;
  travail.Libelle = ALibelle;
  travail.GenreTAF = AGenre;
  travail.Titre = ATitre;
  const uint32_t numero = CreerLigne(*B->XiTravailAFaire(), travail);
  Placer(B.Base, ACahier, tGECDT_TravailAFaire, numero);
  return numero;
}

uint32_t TEcoleCahierDeTextes::Contenu(uint32_t ACahier, const char16_t* ATitre, uint32_t ACategorie) {
  TypeContenuDeCours contenu{};
  contenu.Titre = ATitre;
  contenu.Libelle = u"<p>" + Chaine(ATitre) + u"</p>";
  contenu.NumeroCategorie = ACategorie;
  const uint32_t numero = CreerLigne(*B->XiContenuDeCours(), contenu);
  Placer(B.Base, ACahier, tGECDT_ContenuDeCours, numero);
  return numero;
}

uint32_t TEcoleCahierDeTextes::Lien(uint32_t AProfesseur, const char16_t* ALibelle, const char16_t* AAdresse) {
  TypeDocumentJoint document{};
  document.NumeroProfesseur = AProfesseur;
  document.LienExterne.NatureDocument = DJ_URL;
  document.LienExterne.LibellePublie = ALibelle;
  document.LienExterne.AdressePhysique = AAdresse;
  return CreerLigne(*B->XiDocumentJoint(), document);
}

uint32_t TEcoleCahierDeTextes::Fichier(uint32_t AProfesseur, const char16_t* ALibelle,
                                       const char16_t* ACheminRelatif) {
  TypeFichierExterne fichier{};
  fichier.Genre = 1;
  fichier.CheminRelatif = ACheminRelatif;
  fichier.Taille = 7;
  fichier.Checksum = u"0CC175B9";
  TypeDocumentJoint document{};
  document.NumeroProfesseur = AProfesseur;
  document.LienExterne.NatureDocument = DJ_Fichier;
  document.LienExterne.LibellePublie = ALibelle;
  document.LienExterne.AdressePhysique = ALibelle;
  document.LienExterne.NumeroFichierExterne = CreerLigne(*B->XiFichierExterne(), fichier);
  return CreerLigne(*B->XiDocumentJoint(), document);
}

void TEcoleCahierDeTextes::Joindre(uint32_t ADocument, TypeGenreElementCDT AGenre, uint32_t AElement) {
  TypeRelationDocumentJointTAF relation{};
  relation.NumeroDocumentJoint = ADocument;
  relation.GenreElementCDT = AGenre;
  relation.NumeroElementCDT = AElement;
  CreerLigne(*B->XiRelationDocumentJointTAF(), relation);
}

void TEcoleCahierDeTextes::PourEleve(uint32_t ATravail, uint32_t AEleve) {
  TypeRelationTravailAFaireEleve relation{};
  relation.NumeroTravailAFaire = ATravail;
  relation.NumeroEleve = AEleve;
  CreerLigne(*B->XiRelationTravailAFaireEleve(), relation);
}

uint32_t TEcoleCahierDeTextes::Ident(TXiClientServeur_& ATable, uint32_t ANumero) const {
  return ATable.GetIdentDeNumero(ANumero);
}

TypeParametresHttpConsultation TEcoleCahierDeTextes::Consultation(TypeGenreEspace AEspace,
                                                                  TypeGenreOngletInternet AOnglet,
                                                                  uint32_t AUtilisateur, uint32_t AMembre) {
  Document = TDocumentXml::Creer();
  Reponse = Document.CreerElement(u"R");
  Document.SetElementDocument(Reponse);
  DocumentParametres = TDocumentXml::Creer();
  Parametres = DocumentParametres.CreerElement(u"P");
  DocumentParametres.SetElementDocument(Parametres);
  TypeParametresHttpConsultation consultation;
  consultation.Noeud = Reponse;
  consultation.NoeudParametres = Parametres;
  consultation.GenreEspace = AEspace;
  consultation.Onglet = AOnglet;
  consultation.NumeroUtilisateur = AUtilisateur;
  consultation.NumeroMembre = AMembre;
  consultation.NumeroSession = 7;
  consultation.CallBackChiffrementUrl = [](const Chaine& AChemin, uint32_t ASession) {
    return u"chiffre" + DepuisUtf8(std::to_string(ASession)) + u"(" + AChemin + u")";
  };
  return consultation;
}

void PublierCahierDeTextes(TEcoleCahierDeTextes& AEcole) {
  TXiPublicationSurInternet* publication = AEcole.B->XiPublicationSurInternet();
  auto noeud = [&](uint32_t APere, const char16_t* ANom, uint32_t AIndice, TypeHttpVariable AType,
                   const char16_t* AValeur) {
    TypePublicationSurInternet ligne{};
    ligne.IdentPere = APere;
    ligne.Nom = ANom;
    ligne.Indice = AIndice;
    ligne.TypeVariable = AType;
    ligne.Valeur = AValeur;
    ligne.Publie = Boolean(true);
    CreerLigne(*publication, ligne);
    return ligne.Ident;
  };
  const uint32_t onglets = noeud(0, u"Onglets", 0, TypeHttpCategorie, u"");
  const uint32_t onglet = noeud(onglets, u"Onglet", Onglet_EmploiDuTemps, TypeHttpCategorie, u"");
  noeud(onglet, u"PublierCahierDeTextes", 0, TypeHttpBoolean, u"1");
}

std::string Texte(const IXMLNode& ANoeud, ChaineVue AChemin) {
  const IXMLNode noeud = ANoeud.SelectionnerNoeud(AChemin);
  return noeud ? VersUtf8(noeud.Texte()) : std::string();
}

size_t Nombre(const IXMLNode& ANoeud, ChaineVue AChemin) { return ANoeud.SelectionnerNoeuds(AChemin).size(); }

std::string Enfants(const IXMLNode& ANoeud) {
  std::string noms;
  for (const IXMLNode& enfant : ANoeud.Enfants())
    if (enfant.EstElement()) noms += (noms.empty() ? "" : " ") + VersUtf8(enfant.NomNoeud());
  return noms;
}

}  // namespace CahierDeTextesEssai
