// The generator of the service interfaces: its whole output for a small
// declaration (kept beside it in attendu/, read and checked by hand), and
// the refusal of faulty declarations with the file and the line.
#include "tools/generateur-services/Generateur.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/tests/DossierSourcesEssai.h"

namespace GenerateurServicesTest {

// AChemin: relative to this test's folder in the checkout.
std::string LireFichierGenerateur(const std::string& AChemin) {
  const std::string chemin = DossierSourcesEssai() + "/services/interfaces/tests/" + AChemin;
  std::ifstream entree(chemin, std::ios::binary);
  EXPECT_TRUE(entree) << chemin;
  std::ostringstream texte;
  texte << entree.rdbuf();
  return texte.str();
}

std::string ErreurGenerateur(const std::string& ADeclaration) {
  try {
    GenerateurServices::Generer({{"ServiceTrv_Faute", ADeclaration}});
  } catch (const GenerateurServices::EErreurDeclaration& e) {
    return e.what();
  }
  return "(aucune erreur)";
}

TEST(GenerateurServices, SortieDUneDeclaration) {
  const auto fichiers =
      GenerateurServices::Generer({{"ServiceTrv_Essai", LireFichierGenerateur("attendu/ServiceTrv_Essai.svc")}});
  ASSERT_EQ(fichiers.size(), 4u);
  std::map<std::string, std::string> parNom;
  for (const auto& f : fichiers) parNom[f.Nom] = f.Texte;
  EXPECT_EQ(parNom["ServiceTrv_Essai.h"], LireFichierGenerateur("attendu/ServiceTrv_Essai.h.attendu"));
  EXPECT_EQ(parNom["ServiceTrv_Essai.cpp"], LireFichierGenerateur("attendu/ServiceTrv_Essai.cpp.attendu"));
  EXPECT_EQ(parNom["ServiceTrv_Essai_Operations.inc"], LireFichierGenerateur("attendu/ServiceTrv_Essai_Operations.inc.attendu"));
  EXPECT_EQ(parNom["DeclarationsServices.cpp"], LireFichierGenerateur("attendu/DeclarationsServices.cpp.attendu"));
}

// A type named after its unit is the type of that namespace, and its type
// information is the namespace's too; a name of three parts is refused.
TEST(GenerateurServices, TypeNommeParSonUnite) {
  const auto fichiers =
      GenerateurServices::Generer({{"ServiceTrv_Unite",
                                    "interface IServiceUnite {11111111-2222-3333-4444-555555555555} partiel\n"
                                    "  0 ModifierArrondi(ANumero: Cardinal; AArrondi: Type_Arrondi.TypeArrondi)\n"}});
  std::map<std::string, std::string> parNom;
  for (const auto& f : fichiers) parNom[f.Nom] = f.Texte;
  EXPECT_NE(parNom["ServiceTrv_Unite.h"].find(
                "virtual void ModifierArrondi(uint32_t ANumero, Type_Arrondi::TypeArrondi AArrondi);"),
            std::string::npos);
  EXPECT_NE(parNom["ServiceTrv_Unite.cpp"].find(
                "{u\"AArrondi\", &Type_Arrondi::TypeInfo_TypeArrondi, DrapeauParametre::Aucun, false}"),
            std::string::npos);
  EXPECT_NE(parNom["ServiceTrv_Unite.cpp"].find("ArgumentService<Type_Arrondi::TypeArrondi>(AArguments, 1)"),
            std::string::npos);
  try {
    GenerateurServices::Generer({{"ServiceTrv_Faute",
                                  "interface IServiceFaute {11111111-2222-3333-4444-555555555555}\n"
                                  "  0 A(X: Un.Deux.Trois)\n"}});
    ADD_FAILURE() << "type accepté";
  } catch (const GenerateurServices::EErreurDeclaration& e) {
    EXPECT_EQ(std::string(e.what()), "ServiceTrv_Faute.svc:2: type incorrect : Un.Deux.Trois");
  }
}

struct TCasFaute {
  const char* Nom;
  const char* Declaration;
  const char* Erreur;
};

TEST(GenerateurServices, DeclarationsFautivesRefusees) {
  const char* entete = "interface IServiceFaute {11111111-2222-3333-4444-555555555555}\n";
  const TCasFaute cas[] = {
      {"emplacement sauté", "  0 A(X: Cardinal)\n  2 B(X: Cardinal)\n",
       "ServiceTrv_Faute.svc:3: emplacement 2 de B : 1 attendu"},
      {"premier emplacement", "  1 A(X: Cardinal)\n", "ServiceTrv_Faute.svc:2: emplacement 1 de A : 0 attendu"},
      {"méthode en double", "  0 A(X: Cardinal)\n  1 A(Y: Cardinal)\n",
       "ServiceTrv_Faute.svc:3: méthode déclarée deux fois : A"},
      {"tableau ouvert non const", "  0 A(X: array of Cardinal)\n",
       "ServiceTrv_Faute.svc:2: un tableau ouvert se passe const"},
      {"traduction d'un absent", "  0 A(X: Cardinal)\n      Y: numero TXiVille\n",
       "ServiceTrv_Faute.svc:3: la traduction nomme un paramètre absent : Y"},
      {"traduction inconnue", "  0 A(X: Cardinal)\n      X: ident TXiVille\n",
       "ServiceTrv_Faute.svc:3: traduction inconnue : ident"},
      {"genre absent", "  0 A(X: Cardinal)\n      X: numero-genre G [nil]\n",
       "ServiceTrv_Faute.svc:3: paramètre de genre absent : G"},
      {"paramètre sans type", "  0 A(X)\n", "ServiceTrv_Faute.svc:2: paramètre sans type : X"},
      {"sans méthode", "", "ServiceTrv_Faute.svc:1: l'interface IServiceFaute n'a pas de méthode"},
      {"hors de la liste", "  operations A, B\n  0 A(X: Cardinal)\n  1 C(X: Cardinal)\n",
       "ServiceTrv_Faute.svc: IServiceFaute.C n'est pas une opération de la liste, ou pas à son rang"},
      {"hors de son rang", "  operations A, B\n  0 B(X: Cardinal)\n  1 A(X: Cardinal)\n",
       "ServiceTrv_Faute.svc: IServiceFaute.A n'est pas une opération de la liste, ou pas à son rang"},
      {"liste après les méthodes", "  0 A(X: Cardinal)\n  operations A\n",
       "ServiceTrv_Faute.svc:3: les opérations se déclarent avant les méthodes"},
      {"opération mal nommée", "  operations A, 2B\n  0 A(X: Cardinal)\n",
       "ServiceTrv_Faute.svc:2: nom d'opération incorrect : 2B"},
      {"surcharge d'un seul côté", "  0 A(X: Cardinal) overload\n  1 A(Y: Cardinal)\n",
       "ServiceTrv_Faute.svc:3: méthode déclarée deux fois : A"},
      {"surcharge sans le mot", "  0 A(X: Cardinal)\n  1 A(Y: Cardinal) overload\n",
       "ServiceTrv_Faute.svc:3: méthode déclarée deux fois : A"},
      // A remote call reaches the first of a name for the first declared.
      {"surcharge sautée", "  operations A, B, A\n  0 B(X: Cardinal)\n  1 A(X: Cardinal) overload\n",
       "ServiceTrv_Faute.svc: IServiceFaute.A n'est pas une opération de la liste, ou pas à son rang"},
      {"surcharges interverties", "  operations A, B, A\n  0 A(X: Cardinal) overload\n  1 B(X: Cardinal)\n"
       "  2 A(Y: Cardinal) overload\n  3 A(Z: Cardinal) overload\n",
       "ServiceTrv_Faute.svc: IServiceFaute.A n'est pas une opération de la liste, ou pas à son rang"},
      {"corps sans implémentation", "  0 A(X: Cardinal; Y: Cardinal)\n      corps champ TypeVille.Libelle\n",
       "ServiceTrv_Faute.svc:3: corps sans implementation de l'interface"},
      {"corps inconnu", "  implementation TServiceFaute\n  0 A(X: Cardinal; Y: Cardinal)\n      corps autre\n",
       "ServiceTrv_Faute.svc:4: corps inconnu : autre"},
      {"champ sans type", "  implementation TServiceFaute\n  0 A(X: Cardinal; Y: Cardinal)\n      corps champ Libelle\n",
       "ServiceTrv_Faute.svc:4: champ attendu (TypeX.Champ) : Libelle"},
      {"champ à trois paramètres",
       "  implementation TServiceFaute\n  0 A(X: Cardinal; Y: Cardinal; Z: Cardinal)\n      corps champ TypeVille.Libelle\n",
       "ServiceTrv_Faute.svc:4: un corps champ attend (numéro: Cardinal; valeur) sans résultat : A"},
      {"champ à valeur rendue",
       "  implementation TServiceFaute\n  0 A(X: Cardinal; out Y: Cardinal)\n      corps champ TypeVille.Libelle\n",
       "ServiceTrv_Faute.svc:4: un corps champ attend (numéro: Cardinal; valeur) sans résultat : A"},
      {"tableau sans option",
       "  implementation TServiceFaute\n  0 A(const X: array of Cardinal): IResultat\n"
       "      corps tableau B suppression succes\n",
       "ServiceTrv_Faute.svc:4: un corps tableau attend (numéros: array of Cardinal; ...; option: "
       "TypeOptionOperationTableau): IResultat : A"},
      {"tableau de genre inconnu",
       "  implementation TServiceFaute\n  0 A(const X: array of Cardinal; O: TypeOptionOperationTableau): IResultat\n"
       "      corps tableau B effacement succes\n",
       "ServiceTrv_Faute.svc:4: genre de tableau inconnu : effacement"},
      {"tableau sans comptage",
       "  implementation TServiceFaute\n  0 A(const X: array of Cardinal; O: TypeOptionOperationTableau): IResultat\n"
       "      corps tableau B suppression\n",
       "ServiceTrv_Faute.svc:4: comptage inconnu : "},
      {"corps en double",
       "  implementation TServiceFaute\n  0 A(X: Cardinal; Y: Cardinal)\n      corps champ TypeVille.Libelle\n"
       "      corps champ TypeVille.Libelle\n",
       "ServiceTrv_Faute.svc:5: corps déclaré deux fois"},
  };
  for (const TCasFaute& c : cas) EXPECT_EQ(ErreurGenerateur(std::string(entete) + c.Declaration), c.Erreur) << c.Nom;
  EXPECT_EQ(ErreurGenerateur("interface IServiceFaute {1111-2222}\n"),
            "ServiceTrv_Faute.svc:1: GUID incorrect : {1111-2222}");
  EXPECT_EQ(ErreurGenerateur("interface Faute {11111111-2222-3333-4444-555555555555}\n"),
            "ServiceTrv_Faute.svc:1: nom d'interface incorrect : Faute");
  EXPECT_EQ(ErreurGenerateur("  0 A(X: Cardinal)\n"), "ServiceTrv_Faute.svc:1: une déclaration avant toute interface");
  // One GUID for two interfaces, even in two files.
  try {
    GenerateurServices::Generer({{"ServiceTrv_Un", std::string(entete) + "  0 A(X: Cardinal)\n"},
                                 {"ServiceTrv_Deux", "interface IServiceAutre {11111111-2222-3333-4444-555555555555}\n"
                                                     "  0 A(X: Cardinal)\n"}});
    ADD_FAILURE() << "doublon accepté";
  } catch (const GenerateurServices::EErreurDeclaration& e) {
    EXPECT_EQ(std::string(e.what()), "ServiceTrv_Un.svc: interface déclarée deux fois : IServiceFaute");
  }
}

// A derived interface takes its base's methods first: it derives from the
// base in C++ (declaring only its own methods), includes the base's unit,
// and its description, stub and dispatcher hold the base's methods, with
// their translations, then its own.
TEST(GenerateurServices, InterfaceDeriveeDUneBase) {
  const auto fichiers = GenerateurServices::Generer(
      {{"ServiceCP_Modele",
        "interface IServiceModeleCP {11111111-2222-3333-4444-555555555555}\n"
        "  0 ModifierLibelle(ANumero: Cardinal; const ALibelle: string): IResultat\n"
        "      ANumero: numero TXiVille\n"
        "  1 Supprimer(ANumero: Cardinal)\n"},
       {"ServiceTrv_Modele",
        "interface IServiceModele {66666666-2222-3333-4444-555555555555} base IServiceModeleCP\n"
        "  2 Creer(const ALibelle: string; out ANumeroCree: Cardinal)\n"
        "      ANumeroCree: numero TXiVille\n"}});
  std::map<std::string, std::string> parNom;
  for (const auto& f : fichiers) parNom[f.Nom] = f.Texte;
  const std::string& entete = parNom["ServiceTrv_Modele.h"];
  const std::string& source = parNom["ServiceTrv_Modele.cpp"];
  EXPECT_NE(entete.find("#include \"services/interfaces/ServiceCP_Modele.h\""), std::string::npos);
  EXPECT_NE(entete.find("class IServiceModele : public virtual IServiceModeleCP {"), std::string::npos);
  EXPECT_NE(entete.find("virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree);"), std::string::npos);
  EXPECT_EQ(entete.find("virtual void Supprimer"), std::string::npos);
  // The base's default bodies stay in the base's unit.
  EXPECT_EQ(source.find("IServiceModele::Supprimer"), std::string::npos);
  EXPECT_NE(source.find("void IServiceModele::Creer(const Chaine&, uint32_t&) { LeverErreurAbstraite(); }"),
            std::string::npos);
  EXPECT_NE(source.find("const TDescriptionMethode cMethodesModele[] = {\n"
                        "    {u\"ModifierLibelle\", cParametresModele_ModifierLibelle, 2, &TypeInfo_IResultat, 0, "
                        "cTraductionsModele_ModifierLibelle, 1},\n"
                        "    {u\"Supprimer\", cParametresModele_Supprimer, 1, nullptr, 0, nullptr, 0},\n"
                        "    {u\"Creer\", cParametresModele_Creer, 2, nullptr, 0, cTraductionsModele_Creer, 1},\n"
                        "};"),
            std::string::npos);
  EXPECT_NE(source.find("    Appeler(1, arguments);"), std::string::npos);
  EXPECT_NE(source.find("    case 2:\n      service->Creer("), std::string::npos);
  EXPECT_NE(source.find("DescriptionServiceModele{u\"IServiceModele\", IServiceModele::IID, cMethodesModele, 3,"),
            std::string::npos);
}

// The generated bodies: a Boolean value is written as the rows' Boolean; a
// derived interface's unit gives only its own methods' bodies, its base's
// unit the base's, each in its own implementation class.
TEST(GenerateurServices, CorpsGeneres) {
  const auto fichiers = GenerateurServices::Generer(
      {{"ServiceCP_Modele",
        "interface IServiceModeleCP {11111111-2222-3333-4444-555555555555}\n"
        "  implementation TServiceModeleCP\n"
        "  0 ModifierActif(ANumero: Cardinal; AActif: Boolean)\n"
        "      corps champ TypeModele.Actif\n"},
       {"ServiceTrv_Modele",
        "interface IServiceModele {66666666-2222-3333-4444-555555555555} base IServiceModeleCP\n"
        "  implementation TServiceModele\n"
        "  1 ModifierActifTableau(const ANumeros: array of Cardinal; AActif: Boolean;"
        " AOption: TypeOptionOperationTableau): IResultat\n"
        "      corps tableau ModifierActif modification succes\n"}});
  std::map<std::string, std::string> parNom;
  for (const auto& f : fichiers) parNom[f.Nom] = f.Texte;
  const std::string& base = parNom["ServiceCP_Modele_Operations.inc"];
  const std::string& derivee = parNom["ServiceTrv_Modele_Operations.inc"];
  EXPECT_NE(base.find("void TServiceModeleCP::ModifierActif(uint32_t ANumero, bool AActif) {\n"
                      "  ModificationChamp(Xi(), ANumero, &TypeModele::Actif, Boolean(AActif));\n}\n"),
            std::string::npos);
  EXPECT_EQ(derivee.find("::ModifierActif("), std::string::npos);
  EXPECT_NE(derivee.find("IPtr<IResultat> TServiceModele::ModifierActifTableau(TOpenArray<uint32_t> ANumeros, "
                         "bool AActif, TypeOptionOperationTableau AOption) {\n"
                         "  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ANumeros, "
                         "AOption,\n"
                         "                          [&](uint32_t ANumero) { ModifierActif(ANumero, AActif); });\n}\n"),
            std::string::npos);
  // Each class declares the operations its own unit generates.
  EXPECT_NE(parNom["ServiceCP_Modele.h"].find("#define MK_OPERATIONS_GENEREES_TServiceModeleCP \\\n"
                                              " public: \\\n"
                                              "  using TClasseOperationsGenerees = TServiceModeleCP; \\\n"
                                              "  void ModifierActif(uint32_t ANumero, bool AActif) override\n"),
            std::string::npos);
  EXPECT_NE(parNom["ServiceTrv_Modele.h"].find("#define MK_OPERATIONS_GENEREES_TServiceModele \\\n"
                                               " public: \\\n"
                                               "  using TClasseOperationsGenerees = TServiceModele; \\\n"
                                               "  IPtr<IResultat> ModifierActifTableau(TOpenArray<uint32_t> ANumeros, "
                                               "bool AActif, TypeOptionOperationTableau AOption) override\n"),
            std::string::npos);
}

// One macro per implementation class declares its generated operations:
// those of every interface of the unit it implements, none for a class
// without generated body; a class has generated bodies in one unit only,
// whose header alone defines its macro.
TEST(GenerateurServices, DeclarationsDesOperationsGenerees) {
  const std::string ville =
      "interface IServiceVille {11111111-2222-3333-4444-555555555555}\n"
      "  implementation TServiceVille\n"
      "  0 ModifierLibelle(ANumero: Cardinal; const ALibelle: string)\n"
      "      corps champ TypeVille.Libelle\n";
  const auto fichiers = GenerateurServices::Generer(
      {{"ServiceTrv_Ville",
        ville +
            "interface IServiceVilleDirect {66666666-2222-3333-4444-555555555555}\n"
            "  implementation TServiceVille\n"
            "  0 SupprimerTableau(const ANumeros: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat\n"
            "      corps tableau Supprimer suppression sans-succes\n"},
       {"ServiceTrv_Pays",
        "interface IServicePays {77777777-2222-3333-4444-555555555555}\n"
        "  implementation TServicePays\n"
        "  0 Supprimer(ANumero: Cardinal)\n"}});
  std::map<std::string, std::string> parNom;
  for (const auto& f : fichiers) parNom[f.Nom] = f.Texte;
  EXPECT_NE(parNom["ServiceTrv_Ville.h"].find(
                "#define MK_OPERATIONS_GENEREES_TServiceVille \\\n"
                " public: \\\n"
                "  using TClasseOperationsGenerees = TServiceVille; \\\n"
                "  void ModifierLibelle(uint32_t ANumero, const Chaine& ALibelle) override; \\\n"
                "  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption) "
                "override\n"),
            std::string::npos);
  // One check of the class for its bodies of both interfaces.
  const std::string& corps = parNom["ServiceTrv_Ville_Operations.inc"];
  EXPECT_NE(corps.find("static_assert(OperationsGenereesDeclarees<TServiceVille>"), std::string::npos);
  EXPECT_EQ(corps.find("static_assert"), corps.rfind("static_assert"));
  for (const char* nom : {"ServiceTrv_Pays.h", "ServiceTrv_Pays_Operations.inc"}) {
    EXPECT_EQ(parNom[nom].find("MK_OPERATIONS_GENEREES"), std::string::npos) << nom;
    EXPECT_EQ(parNom[nom].find("OperationsGenerees.h"), std::string::npos) << nom;
  }
  try {
    GenerateurServices::Generer(
        {{"ServiceTrv_Ville", ville},
         {"ServiceTrv_Zone", "interface IServiceZone {77777777-2222-3333-4444-555555555555}\n"
                             "  implementation TServiceVille\n"
                             "  0 ModifierNom(ANumero: Cardinal; const ANom: string)\n"
                             "      corps champ TypeZone.Nom\n"}});
    ADD_FAILURE() << "classe à deux unités acceptée";
  } catch (const GenerateurServices::EErreurDeclaration& e) {
    EXPECT_EQ(std::string(e.what()), "ServiceTrv_Zone.svc: TServiceVille a déjà des corps dans ServiceTrv_Ville.svc");
  }
}

TEST(GenerateurServices, DerivationsFautivesRefusees) {
  const std::string base =
      "interface IServiceModeleCP {11111111-2222-3333-4444-555555555555}\n"
      "  0 Supprimer(ANumero: Cardinal)\n";
  const std::string derivee = "interface IServiceModele {66666666-2222-3333-4444-555555555555} base IServiceModeleCP\n";
  struct TCasDerivation {
    const char* Nom;
    std::string Declaration;
    const char* Erreur;
  };
  const TCasDerivation cas[] = {
      {"base inconnue",
       "interface IServiceModele {66666666-2222-3333-4444-555555555555} base IServiceAutre\n"
       "  0 Creer(ANumero: Cardinal)\n",
       "ServiceTrv_Faute.svc: IServiceModele: interface de base inconnue : IServiceAutre"},
      {"emplacement repris à zéro", (base + derivee + "  0 Creer(ANumero: Cardinal)\n"),
       "ServiceTrv_Faute.svc: IServiceModele: première méthode à l'emplacement 0, 1 attendu après IServiceModeleCP"},
      {"base partielle",
       "interface IServiceModeleCP {11111111-2222-3333-4444-555555555555} partiel\n  0 Supprimer(ANumero: Cardinal)\n"
       "interface IServiceModele {66666666-2222-3333-4444-555555555555} base IServiceModeleCP\n"
       "  1 Creer(ANumero: Cardinal)\n",
       "ServiceTrv_Faute.svc: IServiceModele: l'interface de base IServiceModeleCP est partielle"},
      {"dérivée partielle",
       "interface IServiceModele {66666666-2222-3333-4444-555555555555} base IServiceModeleCP partiel\n",
       "ServiceTrv_Faute.svc:1: une interface dérivée se déclare entière"},
      {"base après la dérivée", (derivee + "  1 Creer(ANumero: Cardinal)\n" + base),
       "ServiceTrv_Faute.svc: IServiceModele: l'interface de base IServiceModeleCP se déclare avant"},
      {"méthode reprise", (base + derivee + "  1 Supprimer(ANumero: Cardinal)\n"),
       "ServiceTrv_Faute.svc: IServiceModele: méthode déjà dans la base : Supprimer"},
      {"base sans nom", "interface IServiceModele {66666666-2222-3333-4444-555555555555} base\n",
       "ServiceTrv_Faute.svc:1: interface de base attendue après base"},
  };
  for (const TCasDerivation& c : cas) EXPECT_EQ(ErreurGenerateur(c.Declaration), c.Erreur) << c.Nom;
}

}  // namespace GenerateurServicesTest
