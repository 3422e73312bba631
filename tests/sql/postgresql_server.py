"""A PostgreSQL 15 of its own, with the slovy extension: started in a temporary folder (as a plain
user where the caller runs as root, since initdb refuses root; on a Unix socket in that folder, no
TCP), over a copy of the server's programs whose share and library folders hold the extension
beside the server's own; stopped and removed by stop(), also when the start fails."""

import os
import shutil
import subprocess
import tempfile

PREFIX = "usr/lib/postgresql/15"
SHARE = "usr/share/postgresql/15"


class PostgresqlServer:
    """extension_dir holds slovy.so, source_dir the tree with sql/postgresql, server_bin the
    server's programs (`pg_config --bindir`)."""

    def __init__(self, extension_dir, source_dir, server_bin):
        self.folder = tempfile.mkdtemp(prefix="slovy-pg-")
        self.user = [] if os.getuid() != 0 else ["setpriv", "--reuid=nobody", "--regid=nogroup",
                                                 "--clear-groups", "--"]
        self.started = False
        try:
            self._start(extension_dir, source_dir, server_bin)
        except BaseException:
            self.stop()
            raise

    def _start(self, extension_dir, source_dir, server_bin):
        root = os.path.join(self.folder, "root")
        bin_folder = os.path.join(root, PREFIX, "bin")
        os.makedirs(bin_folder)
        for program in ("postgres", "initdb", "pg_ctl", "psql"):
            shutil.copy2(os.path.join(server_bin, program), bin_folder)
        self.bin = bin_folder
        self._mirror(os.path.join(server_bin, "..", "lib"), os.path.join(root, PREFIX, "lib"),
                     [os.path.join(extension_dir, "slovy.so")])
        share = os.path.join(root, SHARE)
        self._mirror("/" + SHARE, share, [])
        os.unlink(os.path.join(share, "extension"))
        self._mirror("/" + SHARE + "/extension", os.path.join(share, "extension"),
                     [os.path.join(source_dir, "sql/postgresql", name)
                      for name in ("slovy.control", "slovy--1.0.sql")])
        if self.user:
            subprocess.run(["chown", "-R", "nobody:nogroup", self.folder], check=True)
        self.data = os.path.join(self.folder, "data")
        self._run("initdb", "--no-sync", "-U", "postgres", "--auth=trust", "-E", "UTF8",
                  "--locale=C.UTF-8", "-D", self.data)
        self._run("pg_ctl", "-w", "-D", self.data, "-l", os.path.join(self.folder, "log"), "-o",
                  f"-k {self.folder} -c listen_addresses='' -c max_worker_processes=8 "
                  "-c max_parallel_workers=8 -c fsync=off", "start")
        self.started = True

    @staticmethod
    def _mirror(source, target, copies):
        """The folder `target` of links to every entry of `source`, and copies of `copies`."""
        os.makedirs(target)
        for name in os.listdir(source):
            os.symlink(os.path.realpath(os.path.join(source, name)), os.path.join(target, name))
        for path in copies:
            shutil.copy2(path, target)

    def _run(self, program, *arguments):
        return subprocess.run([*self.user, os.path.join(self.bin, program), *arguments],
                              capture_output=True, check=True, cwd=self.folder)

    def query(self, sql):
        """psql over `sql` in one session: unaligned, tuples only, stopping at the first error."""
        return subprocess.run([*self.user, os.path.join(self.bin, "psql"), "-X", "-A", "-t", "-q",
                               "-v", "ON_ERROR_STOP=1", "-h", self.folder, "-U", "postgres",
                               "-d", "postgres"], input=sql.encode(), capture_output=True,
                              cwd=self.folder, check=False)

    def stop(self):
        if self.started:
            self._run("pg_ctl", "-D", self.data, "-m", "immediate", "stop")
        shutil.rmtree(self.folder)
