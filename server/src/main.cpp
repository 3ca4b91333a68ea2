// deepvein-service: the game's web service, and the admin command that adds coupon codes.
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

#include "Service.h"
#include "Store.h"

namespace {

// A signal handler receives only the signal number, so the service it must stop is reached through
// this pointer. It is null except around Serve().
dvservice::Service* g_service = nullptr;

void StopOnSignal(int) {
    if (g_service) g_service->Stop();
}

}  // namespace

// Exit codes: 0 when done, 1 when the port cannot be bound or an exception such as a database
// error arrives, 2 when options do not fit together. Bad syntax and --help leave through
// CLI11_PARSE with its own code.
int main(int argc, char** argv) {
    CLI::App app{"Deepvein's web service: coupons, player info and friends"};
    // Exactly one subcommand must be given, so whatever gets past the add-coupon branch below is
    // "serve".
    app.require_subcommand(1);
    std::string db = "deepvein-service.sqlite";
    app.add_option("--db", db, "SQLite database file (created when absent)");

    CLI::App* serve = app.add_subcommand("serve", "Answer the game's requests");
    std::string host = "127.0.0.1";
    int port = 8443;
    dvservice::TlsFiles tls;
    serve->add_option("--host", host, "Address to listen on");
    serve->add_option("--port", port, "Port to listen on; 0 picks a free one")->check(CLI::Range(0, 65535));
    serve->add_option("--cert", tls.certificate,
                      "TLS certificate (PEM); with --key the service speaks https");
    serve->add_option("--key", tls.privateKey, "TLS private key (PEM)");
    std::string pictures;
    serve->add_option("--pictures", pictures, "Folder whose files are served under /pictures/ (avatars)");

    CLI::App* add = app.add_subcommand("add-coupon", "Add or replace a coupon code");
    std::string code;
    double superCash = 0;
    int uses = 1;
    add->add_option("code", code, "The code (stored in lower case, as the game sends it)")->required();
    add->add_option("--super-cash", superCash, "Super cash the code pays")->check(CLI::Range(0.0, 1e12));
    add->add_option("--uses", uses, "How many times the code can be redeemed")
        ->check(CLI::Range(1, 1000000000));

    CLI11_PARSE(app, argc, argv);
    try {
        // The service keeps a reference to the store, so the store is declared first and destroyed
        // last.
        dvservice::Store store(db);
        if (*add) {
            store.AddCoupon(code, superCash, uses);
            std::cout << "coupon " << dvservice::LowerAscii(code) << ": " << superCash << " super cash, "
                      << uses << " uses\n";
            return 0;
        }
        // True when just one of the two is given. Both empty means http, both set means https.
        if (tls.certificate.empty() != tls.privateKey.empty()) {
            std::cerr << "--cert and --key go together\n";
            return 2;
        }
        dvservice::Service service(store, tls.certificate.empty() ? nullptr : &tls);
        if (!pictures.empty() && !service.ServePictures(pictures)) {
            std::cerr << "--pictures: " << pictures << " is not a folder\n";
            return 2;
        }
        // Port 0 becomes a real number only here, so the line printed below uses the bound port.
        // That line ends in std::endl, whose flush lets a reader on a pipe see it before Serve()
        // blocks.
        const int bound = service.Bind(host, port);
        if (bound < 0) {
            std::cerr << "cannot listen on " << host << ":" << port << "\n";
            return 1;
        }
        // Tests and scripts read the port from this line.
        std::cout << "listening on " << (tls.certificate.empty() ? "http" : "https") << "://" << host << ":"
                  << bound << "/" << std::endl;
        // Set before the handlers are installed, so that they find the service from their first
        // call.
        g_service = &service;
        std::signal(SIGINT, StopOnSignal);
        std::signal(SIGTERM, StopOnSignal);
        service.Serve();
        // Cleared while the service still exists, so a later signal finds null instead of a
        // destroyed object.
        g_service = nullptr;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
